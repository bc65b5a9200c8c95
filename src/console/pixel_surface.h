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
