#pragma once
// Code page 437: the game's character set, and its glyphs in Unicode.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

char32_t cp437ToUnicode(std::uint8_t code);
// A readable ASCII character for terminals that cannot show the glyph.
char cp437ToAscii(std::uint8_t code);
// The code whose glyph this is; codes below 32 are never returned (they are control keys).
std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint);

void appendUtf8(std::string& out, char32_t codePoint);

// The first character of a UTF-8 text. Overlong forms, surrogates and code points beyond
// U+10FFFF count as broken, so that every character has exactly one encoding.
struct Utf8Char {
    enum class Status {
        whole,      // codePoint, in length bytes
        incomplete, // the text ends inside a character that may still be whole with more bytes
        broken,     // the first byte starts no character: a reader drops it and reads on
    };
    Status status = Status::incomplete;
    char32_t codePoint = 0;
    std::size_t length = 0; // bytes the whole character takes; 0 otherwise
};
Utf8Char decodeUtf8(std::string_view utf8);
std::string cp437ToUtf8(std::string_view text);
