/*
 * Turns timestamped bytes into keys, using the gaps between arrivals to tell a lone Escape from
 * the start of a sequence. addBytes() queues bytes, takeKey() removes one decoded key at a time,
 * and settlesAtMicros() tells when an unfinished sequence stops waiting.
 */
#include "platform/terminal_input.h"

#include <charconv>
#include <cstring>

void addBytes(TerminalInput& input, std::string_view bytes, std::int64_t nowMicros) {
    for (char c : bytes) input.bytes.push_back({c, nowMicros});
    input.bytesReceived += bytes.size();
}

namespace {

// The first bytes that arrived each within the escape time of the one before.
std::size_t closeRun(const TerminalInput& input) {
    // Needs a non-empty queue. With an escape time of 50,000, arrivals at 0, 30,000 and 100,000
    // give a run of 2.
    std::size_t n = 1;
    while (n < input.bytes.size() &&
           input.bytes[n].arrivedMicros - input.bytes[n - 1].arrivedMicros <= input.escapeMicros)
        ++n;
    return n;
}

} // namespace

std::optional<std::string> takeKey(TerminalInput& input, std::int64_t nowMicros) {
    while (!input.bytes.empty()) {
        const std::size_t run = closeRun(input);
        std::string bytes;
        for (std::size_t i = 0; i < run; ++i) bytes += input.bytes[i].value;
        // More can join only if the run reaches the newest byte and its time is not yet up.
        const bool moreMayJoin =
            run == input.bytes.size() &&
            nowMicros - input.bytes[run - 1].arrivedMicros <= input.escapeMicros;
        const DecodedKey decoded = decodeFirstKey(bytes, moreMayJoin, input.charset);
        if (decoded.partial) return std::nullopt;
        input.bytes.erase(input.bytes.begin(),
                          input.bytes.begin() + static_cast<std::ptrdiff_t>(decoded.length));
        // An empty key means unrecognised bytes; they are dropped and the next are tried.
        if (!decoded.key.empty()) return decoded.key;
    }
    return std::nullopt;
}

std::int64_t settlesAtMicros(const TerminalInput& input) {
    if (input.bytes.empty()) return -1;
    // The extra 1 passes the inclusive comparison in takeKey().
    return input.bytes.back().arrivedMicros + input.escapeMicros + 1;
}

std::int64_t escapeMicrosFrom(const char* escdelay) {
    if (escdelay == nullptr) return kDefaultEscapeMicros;
    int millis = 0;
    const char* end = escdelay + std::strlen(escdelay);
    const auto [rest, error] = std::from_chars(escdelay, end, millis);
    // The whole text must be a number: "25" gives 25,000, while "25ms" and "-5" give the default.
    if (error != std::errc() || rest != end || rest == escdelay || millis < 0)
        return kDefaultEscapeMicros;
    return static_cast<std::int64_t>(millis) * 1000;
}
