/*
 * Checks three choices behind drawing a screen: which colour pair and attributes stand for two PC
 * colours, which block glyph stands for a cell's pixels, and whether a row has anything to show.
 * The first two walk tables of cases; the last changes a single Screen step by step, so its checks
 * depend on their order.
 */
#include <gtest/gtest.h>

#include "console/pixel_surface.h"
#include "console/visible_rows.h"
#include "editions/terminal/terminal_colours.h"
#include "editions/terminal/terminal_pixels.h"

namespace {

TEST(ColourPolicy, EveryKindOfTerminalShowsThePcColours) {
    constexpr TerminalColours sixteen{16, 256}, eight{8, 64}, eightMany{8, 256}, none{0, 0};
    struct Case {
        const char* name;
        int fg, bg;
        TerminalColours terminal;
        DrawnColour drawn; // pair, bold, reverse, blank
    };
    // With colours, a pair is foreground * 8 + background + 1: 14 on 1 gives 114. Eight colours
    // turn 14 into bold 6, so 6 * 8 + 1 + 1 = 50. Dark 1 on itself is drawn blank with foreground
    // 0, pair 2. 15 on 7 would need pair 64, one too many when 64 pairs count from 0, so it
    // becomes blank pair 8.
    const Case cases[] = {
        {"16: light on blue", 14, 1, sixteen, {114, false, false, false}},
        {"16: grey on blue", 7, 1, sixteen, {58, false, false, false}},
        {"8: light as bold", 14, 1, eight, {50, true, false, false}},
        {"8: dark on itself is blank", 1, 1, eight, {2, false, false, true}},
        {"8: light on its base", 9, 1, eight, {10, true, false, false}},
        {"8: last light on its base does not fit", 15, 7, eight, {8, false, false, true}},
        {"8: it does with more pairs", 15, 7, eightMany, {64, true, false, false}},
        {"8: black on black", 0, 0, eight, {57, false, false, true}},
        {"mono: grey on black", 7, 0, none, {0, false, false, false}},
        {"mono: coloured background reversed", 0, 7, none, {0, false, true, false}},
        {"mono: light is bold", 15, 0, none, {0, true, false, false}},
        {"mono: grey on grey unseen", 7, 7, none, {0, false, true, true}},
        {"mono: black on black unseen", 0, 0, none, {0, false, false, true}},
    };
    for (const Case& c : cases) {
        const DrawnColour d = drawnColour(c.fg, c.bg, c.terminal);
        EXPECT_EQ(d.pair, c.drawn.pair) << c.name;
        EXPECT_EQ(d.bold, c.drawn.bold) << c.name;
        EXPECT_EQ(d.reverse, c.drawn.reverse) << c.name;
        EXPECT_EQ(d.blank, c.drawn.blank) << c.name;
        // Pair 0 cannot be taken apart this way: (0 - 1) % 8 is -1, no background.
        if (c.terminal.colours != 0) {
            EXPECT_TRUE(colourPairDefined((d.pair - 1) / 8, (d.pair - 1) % 8, c.terminal))
                << c.name << ": the pair drawn is never defined";
        }
    }
}

TEST(PixelBlocks, ShowACellsPixelsByHalves) {
    // Each pixel row is one byte, the top row lowest, so row(2, 3) is 7 << 16.
    const auto row = [](int y, int columns) { // lit pixels 0..columns-1 of pixel row y
        return ((std::uint64_t{1} << columns) - 1) << (8 * y);
    };
    const std::pair<std::uint64_t, std::uint8_t> cases[] = {
        {0, ' '},
        {row(2, 8), 0xDF}, // the intro's upper line, y = 50
        {row(6, 8), 0xDC}, // its lower line, y = 150
        {row(2, 3), ' '},  // a line that has just begun in the cell
        {row(2, 4), 0xDF}, // half the cell's width
        {row(0, 8) | row(7, 8), 0xDB},
    };
    for (const auto& [bits, glyph] : cases) EXPECT_EQ(blockGlyph(bits), glyph) << std::hex << bits;
}

TEST(VisibleRows, OnlyCharactersTheCursorAndPixelsShow) {
    Screen screen;
    for (int column = 1; column <= kScreenColumns; ++column) screen.at(25, column).background = 1;
    EXPECT_FALSE(rowHoldsVisibleText(screen, 25)) << "a coloured blank row";
    // 0xFF is a blank glyph in cp437 and counts as empty.
    screen.at(25, 80).character = 0xFF;
    EXPECT_FALSE(rowHoldsVisibleText(screen, 25));
    screen.cursorRow = 25;
    EXPECT_FALSE(rowHoldsVisibleText(screen, 25)) << "the hidden cursor";
    screen.cursorVisible = true;
    EXPECT_TRUE(rowHoldsVisibleText(screen, 25));
    screen.cursorVisible = false;
    screen.at(25, 80).character = '.';
    EXPECT_TRUE(rowHoldsVisibleText(screen, 25));
    screen.at(25, 80).character = ' ';
    // Pixel cells count from 0, so this is the first cell of row 25.
    screen.pixels.cells[24 * kPixelCellColumns] = 1;
    EXPECT_FALSE(rowHoldsVisibleText(screen, 25)) << "pixels outside the graphics mode";
    screen.pixels.graphicsMode = true;
    EXPECT_TRUE(rowHoldsVisibleText(screen, 25));
}

} // namespace
