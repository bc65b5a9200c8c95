#pragma once
// The glyphs of code page 437 in the character set of the player's locale: UTF-8 shows
// them all; another charset (Latin-1 and the like) shows those it has, converted by the C
// library's iconv, and readable ASCII stand-ins for the rest. Typed bytes are read back the
// same way.

#include <array>
#include <string>

#include "editions/terminal/terminal_keys.h"

struct LocaleCharset {
    bool utf8 = true;
    // The bytes that show each code page 437 code.
    std::array<std::string, 256> glyphs;
    KeyCharset keys;
};

// codeset as nl_langinfo(CODESET) names it ("UTF-8", "ISO-8859-1", "ANSI_X3.4-1968" ...).
LocaleCharset charsetOf(const std::string& codeset);
