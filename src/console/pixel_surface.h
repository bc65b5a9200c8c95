#pragma once
// The 640 x 200 two-colour pixel surface that shares the 80 x 25 character grid: each cell
// covers 8 x 8 pixels. It is kept as one 64-bit word per cell, so a device compares and
// draws it cell by cell as cheaply as the text.

#include <array>
#include <cstdint>

inline constexpr int kPixelWidth = 640;
inline constexpr int kPixelHeight = 200;
inline constexpr int kCellPixels = 8;
inline constexpr int kPixelCellColumns = kPixelWidth / kCellPixels; // 80
inline constexpr int kPixelCellRows = kPixelHeight / kCellPixels;   // 25

struct PixelSurface {
    // True while the graphics mode is shown; the text mode shows no pixels.
    bool graphicsMode = false;
    // The colour (0-15) in which the foreground attribute shows; white until set.
    int foregroundColour = 15;
    // Bit 8 * y + x of a cell's word is its pixel (x, y), counted from the cell's top left.
    std::array<std::uint64_t, kPixelCellColumns * kPixelCellRows> cells{};

    // The word of the cell at the 1-based (row, column) of the text grid.
    std::uint64_t cellBits(int row, int column) const {
        return cells[(row - 1) * kPixelCellColumns + (column - 1)];
    }
};

// False for a point outside the surface.
bool pixelLit(const PixelSurface& surface, int x, int y);
// Sets or resets one pixel; a point outside the surface is ignored. True when it changed.
bool setPixel(PixelSurface& surface, int x, int y, bool lit);

// The Braille dots (bit 0 = dot 1 ... bit 7 = dot 8) that show one cell's 8 x 8 pixels as
// 2 x 4 dots, each standing for a block of 4 x 2 pixels in which any pixel is lit.
std::uint8_t brailleDots(std::uint64_t cellBits);
// U+2800 plus the dots: the glyph of a cell that holds pixels and no character.
inline char32_t brailleGlyph(std::uint64_t cellBits) {
    return U'\u2800' + brailleDots(cellBits);
}

// For terminals without Braille (the Linux console's fonts have none): the code page 437
// block that shows a cell's pixels by halves, full block, upper or lower half, or a blank.
// A half counts as lit when pixels are lit in at least half of its columns.
std::uint8_t blockGlyph(std::uint64_t cellBits);
