// Arbitrary terminal input with arbitrary gaps through the key queue: nothing may crash,
// every key is one character or character 0 with a scan code, everything settles once the
// terminal is quiet, and reading while the bytes arrive gives the same keys as reading
// them all afterwards.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "editions/terminal/terminal_input.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void checkKey(const std::string& key) {
    check(key.size() == 1 || (key.size() == 2 && key[0] == '\0' && key[1] != '\0'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte chooses the escape time and the charset; then pairs of a gap in
    // milliseconds and a byte.
    TerminalInput early, late;
    early.escapeMicros = late.escapeMicros = (data[0] % 8) * 10'000;
    early.charset.utf8 = late.charset.utf8 = (data[0] & 8) == 0;
    std::vector<std::string> readEarly, readLate;
    std::int64_t now = 0;
    for (std::size_t i = 1; i + 1 < size; i += 2) {
        now += (data[i] % 64) * 1000;
        const std::string byte(1, static_cast<char>(data[i + 1]));
        addBytes(early, byte, now);
        addBytes(late, byte, now);
        while (auto k = takeKey(early, now)) readEarly.push_back(*k);
    }
    const std::int64_t quiet = now + 1'000'000;
    check(settlesAtMicros(early) <= quiet && settlesAtMicros(late) <= quiet);
    while (auto k = takeKey(early, quiet)) readEarly.push_back(*k);
    while (auto k = takeKey(late, quiet)) readLate.push_back(*k);
    check(early.bytes.empty() && late.bytes.empty());
    check(readEarly == readLate);
    for (const std::string& k : readLate) checkKey(k);
    return 0;
}
