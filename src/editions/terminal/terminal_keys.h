#pragma once
// Turns the bytes a terminal sends into the game's keys: ordinary characters as code page
// 437 codes, and cursor, function and Alt keys as character 0 with the PC scan code.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How the terminal's characters above 127 are read.
struct KeyCharset {
    bool utf8 = true;
    // Otherwise: the code page 437 code of each byte from 128 to 255 (0: none), Latin-1
    // until the locale's own charset is known.
    std::array<std::uint8_t, 128> highBytes = latin1();

    static std::array<std::uint8_t, 128> latin1();
};

struct DecodedKey {
    // The bytes so far may still be the start of a longer key: wait for more.
    bool partial = false;
    std::size_t length = 0; // bytes taken
    std::string key;        // empty when the bytes are no key of the game
};

// Decodes the key at the start of the bytes, which are not empty. moreMayJoin says whether
// further bytes may still arrive in time to belong to it; when not, a sequence cut off in
// the middle gives Escape (or Alt with the next character) and leaves the rest to be read as
// keys of their own.
DecodedKey decodeFirstKey(std::string_view bytes, bool moreMayJoin, const KeyCharset& charset);
