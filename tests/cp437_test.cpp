/*
 * Checks the conversions between code page 437, Unicode and ASCII, and then the UTF-8 decoder and
 * encoder. Chosen codes and byte sequences are compared with fixed answers, and loops then cover
 * whole ranges with weaker conditions, such as a round trip that must return its starting value.
 */
#include <gtest/gtest.h>

#include "console/cp437.h"

namespace {

struct GlyphCase {
    std::uint8_t code;
    char32_t glyph;
    // The single ASCII character shown in place of the glyph. Several codes may share one: 0xB3
    // and 0xBA both give '|', so there is no way back from it.
    char standIn;
};

TEST(Cp437, ShowsEachCodeAsItsGlyphOrAReadableStandIn) {
    const GlyphCase cases[] = {
        {0x00, U' ', ' '},      {0x01, U'\u263A', '?'}, {0x10, U'\u25BA', '>'},
        {0x18, U'\u2191', '^'}, {0x20, U' ', ' '},      {0x41, U'A', 'A'},
        {0x7E, U'~', '~'},      {0x7F, U'\u2302', '^'}, {0x80, U'\u00C7', 'C'},
        {0x84, U'\u00E4', 'a'}, {0x94, U'\u00F6', 'o'}, {0x9A, U'\u00DC', 'U'},
        {0xB0, U'\u2591', '#'}, {0xB3, U'\u2502', '|'}, {0xBA, U'\u2551', '|'},
        {0xC4, U'\u2500', '-'}, {0xC5, U'\u253C', '+'}, {0xCD, U'\u2550', '='},
        {0xDB, U'\u2588', '#'}, {0xDF, U'\u2580', '#'}, {0xE1, U'\u00DF', 's'},
        {0xF8, U'\u00B0', 'o'}, {0xFE, U'\u25A0', '#'}, {0xFF, U'\u00A0', ' '},
    };
    for (const GlyphCase& c : cases) {
        // The cast makes a failure print the code as a number; a std::uint8_t would be printed as
        // a character.
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_EQ(cp437ToUnicode(c.code), c.glyph);
        EXPECT_EQ(cp437ToAscii(c.code), c.standIn);
    }
    // Counts in an int because a std::uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int code = 0; code < 256; ++code) {
        const char standIn = cp437ToAscii(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(standIn >= ' ' && standIn <= '~') << code;
    }
}

TEST(Cp437, TypedGlyphsComeBackAsTheirCodes) {
    // Starts at 0x20 because the codes below it are not given back: 0x01 shows U+263A, but that
    // glyph converts to no code, as checked below.
    for (int code = 0x20; code < 0x100; ++code) {
        if (code == 0x7F) continue; // the house glyph stands for DEL, a control code
        EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(code))), code) << code;
    }
    EXPECT_EQ(unicodeToCp437(U'\u20AC'), std::nullopt) << "the euro sign has no code";
    EXPECT_EQ(unicodeToCp437(U'\u263A'), std::nullopt) << "no control codes from typing";
    EXPECT_EQ(cp437ToUtf8("\x84h \x9A"), "\xC3\xA4h \xC3\x9C");
}

TEST(Utf8, DecodesTheFirstCharacterOrSaysWhyNot) {
    using Status = Utf8Char::Status;
    // The defaults are themselves expectations: a sequence that is incomplete or broken must
    // report code point 0 and length 0, so a caller cannot advance by that length.
    struct Case {
        const char* what;
        std::string_view utf8;
        Status status;
        char32_t codePoint = 0;
        std::size_t length = 0;
    };
    // Incomplete means that more bytes could still finish the character; broken means that none
    // could. So "\xf0" with "\x8f" is broken after two of four bytes. "\xe0\x9f\xbf" would come to
    // 0x7FF, which fits in two bytes, and is refused as overlong. The NUL row passes its length,
    // since a view made from the bare literal would end before the NUL.
    const Case cases[] = {
        {"ASCII, the rest left", "ab", Status::whole, U'a', 1},
        {"NUL", std::string_view("\0x", 2), Status::whole, 0, 1},
        {"two bytes", "\xc3\xa4!", Status::whole, U'\u00E4', 2},
        {"the lowest of two bytes", "\xc2\x80", Status::whole, 0x80, 2},
        {"three bytes", "\xe2\x82\xac", Status::whole, U'\u20AC', 3},
        {"the lowest of three bytes", "\xe0\xa0\x80", Status::whole, 0x800, 3},
        {"the last before the surrogates", "\xed\x9f\xbf", Status::whole, 0xD7FF, 3},
        {"four bytes", "\xf0\x9f\x98\x80", Status::whole, U'\U0001F600', 4},
        {"the highest code point", "\xf4\x8f\xbf\xbf", Status::whole, 0x10FFFF, 4},
        {"nothing yet", "", Status::incomplete},
        {"a lead byte alone", "\xc3", Status::incomplete},
        {"two of three", "\xe2\x82", Status::incomplete},
        {"three of four", "\xf0\x9f\x98", Status::incomplete},
        {"a continuation byte first", "\xa4", Status::broken},
        {"a lead byte before ASCII",
         "\xc3"
         "a",
         Status::broken},
        {"the last continuation byte missing",
         "\xe2\x82"
         "a",
         Status::broken},
        {"an overlong slash", "\xc0\xaf", Status::broken},
        {"an overlong A", "\xc1\x81", Status::broken},
        {"an overlong of three bytes", "\xe0\x9f\xbf", Status::broken},
        {"an overlong of four bytes, seen by its second byte", "\xf0\x8f", Status::broken},
        {"a surrogate", "\xed\xa0\x80", Status::broken},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", Status::broken},
        {"no lead byte at all", "\xff", Status::broken},
    };
    for (const Case& c : cases) {
        const Utf8Char decoded = decodeUtf8(c.utf8);
        EXPECT_EQ(decoded.status, c.status) << c.what;
        EXPECT_EQ(decoded.codePoint, c.codePoint) << c.what;
        EXPECT_EQ(decoded.length, c.length) << c.what;
    }
    // Every code point comes back from its encoding.
    for (char32_t cp = 0; cp <= 0x10FFFF; cp += cp < 0x1000 ? 1 : 97) {
        // Surrogates have no valid UTF-8 form, and the table above expects the decoder to call
        // them broken.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        std::string utf8;
        appendUtf8(utf8, cp);
        const Utf8Char decoded = decodeUtf8(utf8);
        // ASSERT ends the test at the first failure, which keeps a general fault from being
        // reported thousands of times.
        ASSERT_EQ(decoded.status, Utf8Char::Status::whole) << static_cast<std::uint32_t>(cp);
        ASSERT_EQ(decoded.codePoint, cp);
        ASSERT_EQ(decoded.length, utf8.size());
    }
}

} // namespace
