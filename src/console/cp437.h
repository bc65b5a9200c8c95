#pragma once
// Code page 437: the game's character set, and its glyphs in Unicode.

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
std::string cp437ToUtf8(std::string_view text);
