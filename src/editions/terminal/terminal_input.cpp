#include "editions/terminal/terminal_input.h"

#include <charconv>
#include <cstring>

void addBytes(TerminalInput& input, std::string_view bytes, std::int64_t nowMicros) {
    for (char c : bytes) input.bytes.push_back({c, nowMicros});
    input.bytesReceived += bytes.size();
}

namespace {

// How many bytes of a run are decoded at first: more than any key a terminal sends takes, so
// every key of a long paste (whose bytes all arrived together) costs the same. A sequence
// still open at the end of them is decoded again from twice as many.
constexpr std::size_t kFirstLook = 32;

// The first bytes, at most limit, that arrived each within the escape time of the one before.
std::size_t closeRun(const TerminalInput& input, std::size_t limit) {
    std::size_t n = 1;
    while (n < input.bytes.size() && n < limit &&
           input.bytes[n].arrivedMicros - input.bytes[n - 1].arrivedMicros <= input.escapeMicros)
        ++n;
    return n;
}

} // namespace

std::optional<std::string> takeKey(TerminalInput& input, std::int64_t nowMicros) {
    while (!input.bytes.empty()) {
        DecodedKey decoded;
        for (std::size_t limit = kFirstLook;; limit *= 2) {
            const std::size_t run = closeRun(input, limit);
            // The run goes on past the bytes decoded: those after them are already here.
            const bool goesOn =
                run == limit && run < input.bytes.size() &&
                input.bytes[run].arrivedMicros - input.bytes[run - 1].arrivedMicros <=
                    input.escapeMicros;
            std::string bytes;
            for (std::size_t i = 0; i < run; ++i) bytes += input.bytes[i].value;
            const bool moreMayJoin =
                goesOn || (run == input.bytes.size() &&
                           nowMicros - input.bytes[run - 1].arrivedMicros <= input.escapeMicros);
            decoded = decodeFirstKey(bytes, moreMayJoin, input.charset);
            if (!decoded.partial || !goesOn) break;
        }
        if (decoded.partial) return std::nullopt;
        input.bytes.erase(input.bytes.begin(),
                          input.bytes.begin() + static_cast<std::ptrdiff_t>(decoded.length));
        if (!decoded.key.empty()) return decoded.key;
    }
    return std::nullopt;
}

std::int64_t settlesAtMicros(const TerminalInput& input) {
    if (input.bytes.empty()) return -1;
    return input.bytes.back().arrivedMicros + input.escapeMicros + 1;
}

std::int64_t escapeMicrosFrom(const char* escdelay) {
    if (escdelay == nullptr) return kDefaultEscapeMicros;
    int millis = 0;
    const char* end = escdelay + std::strlen(escdelay);
    const auto [rest, error] = std::from_chars(escdelay, end, millis);
    if (error != std::errc() || rest != end || rest == escdelay || millis < 0)
        return kDefaultEscapeMicros;
    return static_cast<std::int64_t>(millis) * 1000;
}
