/*
 * Checks the 640 by 200 pixel surface and its drawing as Braille characters. The surface keeps 8
 * by 8 pixels in one 64-bit cell for each place of the text grid, and brailleDots reduces such a
 * cell to eight dots. The last test goes through the console functions, which pass points on to
 * the surface only in graphics mode.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "console/graphics.h"
#include "console/pixel_surface.h"
#include "editions/terminal/terminal_pixels.h"
#include "game_fixture.h"

namespace {

// The Braille dots of one cell for the pixels lit in it (cell-relative x, y).
std::uint8_t dotsFor(std::initializer_list<std::pair<int, int>> lit) {
    // Cell 1, 1 is the top left one, so cell-relative positions from 0 to 7 are surface positions
    // as well.
    PixelSurface surface;
    for (auto [x, y] : lit) setPixel(surface, x, y, true);
    return brailleDots(surface.cellBits(1, 1));
}

TEST(PixelSurface, EachBlockOfFourByTwoPixelsIsOneBrailleDot) {
    struct Case {
        std::initializer_list<std::pair<int, int>> lit;
        std::uint8_t dots;
    };
    // The block is x / 4 across and y / 2 down: pixel 7, 3 lies in the right column, second row,
    // which is dot 5 with the bit 0x10.
    const Case cases[] = {
        {{}, 0x00},
        {{{0, 0}}, 0x01},         // dot 1
        {{{3, 1}}, 0x01},         // the same block's far corner
        {{{0, 2}}, 0x02},         // dot 2
        {{{1, 5}}, 0x04},         // dot 3
        {{{4, 0}}, 0x08},         // dot 4
        {{{7, 3}}, 0x10},         // dot 5
        {{{5, 4}}, 0x20},         // dot 6
        {{{2, 6}}, 0x40},         // dot 7
        {{{7, 7}}, 0x80},         // dot 8
        {{{0, 2}, {7, 2}}, 0x12}, // the sweep's upper line: dots 2 and 5
    };
    for (const Case& c : cases) EXPECT_EQ(dotsFor(c.lit), c.dots);
    // A full cell sets the eight dots, 0xFF on top of the first Braille character U+2800.
    EXPECT_EQ(brailleGlyph(0xFFFF'FFFF'FFFF'FFFFu), U'\u28FF');
}

TEST(PixelSurface, PixelsOutsideAreIgnoredAndCellsFollowTheTextGrid) {
    PixelSurface surface;
    // The result tells whether a pixel changed, so it is false outside the surface and for a pixel
    // already lit.
    EXPECT_FALSE(setPixel(surface, 640, 0, true));
    EXPECT_FALSE(setPixel(surface, -1, 0, true));
    EXPECT_FALSE(setPixel(surface, 0, 200, true));
    for (std::uint64_t cell : surface.cells) EXPECT_EQ(cell, 0u);
    EXPECT_TRUE(setPixel(surface, 639, 199, true));
    EXPECT_FALSE(setPixel(surface, 639, 199, true));
    // 639 / 8 + 1 = 80 and 199 / 8 + 1 = 25, the last cell.
    EXPECT_NE(surface.cellBits(25, 80), 0u);
    EXPECT_TRUE(setPixel(surface, 100, 50, true)); // pixel row 50 lies in text row 7
    EXPECT_NE(surface.cellBits(7, 13), 0u);
}

TEST(Graphics, TheModeNeedsADeviceThatShowsPixelsAndThePaletteAColourDisplay) {
    TestGame t;
    t.device.showsPixels = false;
    EXPECT_FALSE(enterGraphicsMode(t.console()));
    plotPoint(t.console(), 10, 10, Ink::foreground); // ignored in the text mode
    EXPECT_FALSE(pixelLit(t.screen().pixels, 10, 10));

    t.device.showsPixels = true;
    t.console().colourDisplay = false;
    // A display without colour still gets the graphics mode; it is the palette that is refused.
    ASSERT_TRUE(enterGraphicsMode(t.console()));
    EXPECT_FALSE(setPaletteColour(t.console(), 1, 1));
    t.console().colourDisplay = true;
    // Entry 0 is refused even with colour.
    EXPECT_FALSE(setPaletteColour(t.console(), 0, 1));
    EXPECT_TRUE(setPaletteColour(t.console(), 1, 1));
    plotPoint(t.console(), 10, 10, Ink::foreground);
    EXPECT_TRUE(pixelLit(t.screen().pixels, 10, 10));
    // Leaving the mode also wipes the pixels.
    enterTextMode(t.console());
    EXPECT_FALSE(t.screen().pixels.graphicsMode);
    EXPECT_FALSE(pixelLit(t.screen().pixels, 10, 10));
}

} // namespace
