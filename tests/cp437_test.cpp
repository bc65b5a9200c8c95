#include <gtest/gtest.h>

#include "console/cp437.h"

namespace {

struct GlyphCase {
    std::uint8_t code;
    char32_t glyph;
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
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_EQ(cp437ToUnicode(c.code), c.glyph);
        EXPECT_EQ(cp437ToAscii(c.code), c.standIn);
    }
    for (int code = 0; code < 256; ++code) {
        const char standIn = cp437ToAscii(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(standIn >= ' ' && standIn <= '~') << code;
    }
}

TEST(Cp437, TypedGlyphsComeBackAsTheirCodes) {
    for (int code = 0x20; code < 0x100; ++code) {
        if (code == 0x7F) continue; // the house glyph stands for DEL, a control code
        EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(code))), code) << code;
    }
    EXPECT_EQ(unicodeToCp437(U'\u20AC'), std::nullopt) << "the euro sign has no code";
    EXPECT_EQ(unicodeToCp437(U'\u263A'), std::nullopt) << "no control codes from typing";
    EXPECT_EQ(cp437ToUtf8("\x84h \x9A"), "\xC3\xA4h \xC3\x9C");
}

} // namespace
