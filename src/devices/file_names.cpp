/*
 * Converts file names between code page 437 and the locale's multibyte encoding, one function for
 * each direction. Both walk the name from the front, pass ASCII bytes through untouched and hand
 * the rest to the C library's wide-character calls. Those calls follow the process's current
 * LC_CTYPE locale, so the result depends on the locale set before.
 */
#include "devices/file_names.h"

#include <climits>
#include <cstdint>
#include <cwchar>

#include "console/cp437.h"

namespace {

constexpr char kNoGlyph = '?';

bool isAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

} // namespace

// wchar_t holds Unicode code points in the C library of every target (UCS-4 on glibc, as
// __STDC_ISO_10646__ says), so the glyph tables convert straight to and from it.
static_assert(sizeof(wchar_t) >= 4, "wchar_t must hold every Unicode code point");

std::string localFileName(std::string_view cp437) {
    std::string out;
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    for (char c : cp437) {
        if (isAscii(c)) {
            out += c;
            continue;
        }
        const auto glyph = static_cast<wchar_t>(cp437ToUnicode(static_cast<std::uint8_t>(c)));
        const std::size_t length = std::wcrtomb(bytes, glyph, &state);
        if (length == static_cast<std::size_t>(-1)) {
            // A failed wcrtomb leaves the state unspecified, so it starts afresh for the next
            // character.
            state = std::mbstate_t{};
            out += c;
        } else {
            out.append(bytes, length);
        }
    }
    return out;
}

std::string cp437FileName(std::string_view local) {
    std::string out;
    std::mbstate_t state{};
    std::size_t at = 0;
    while (at < local.size()) {
        if (isAscii(local[at])) {
            out += local[at++];
            continue;
        }
        wchar_t glyph = 0;
        const std::size_t length =
            std::mbrtowc(&glyph, local.data() + at, local.size() - at, &state);
        // Only one byte is consumed on these results: -1 and -2 are huge as unsigned lengths and
        // would throw the position off, and 0 would stall the loop.
        if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2) ||
            length == 0) {
            state = std::mbstate_t{};
            out += local[at++];
            continue;
        }
        const auto code = unicodeToCp437(static_cast<char32_t>(glyph));
        out += code ? static_cast<char>(*code) : kNoGlyph;
        at += length;
    }
    return out;
}
