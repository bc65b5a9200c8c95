/*
 * Finds a pixel's cell and its bit within that cell's word, for reading and writing alike. Both
 * public functions check the bounds first, because the index is valid only inside the surface.
 */
#include "console/pixel_surface.h"

namespace {

bool inside(int x, int y) {
    return x >= 0 && x < kPixelWidth && y >= 0 && y < kPixelHeight;
}

std::size_t cellIndex(int x, int y) {
    return static_cast<std::size_t>((y / kCellPixels) * kPixelCellColumns + x / kCellPixels);
}

// Pixel (10, 3) is bit 3 * 8 + 2 = 26 of cell 1.
std::uint64_t bitOf(int x, int y) {
    return std::uint64_t{1} << ((y % kCellPixels) * kCellPixels + x % kCellPixels);
}

} // namespace

bool pixelLit(const PixelSurface& surface, int x, int y) {
    if (!inside(x, y)) return false;
    return (surface.cells[cellIndex(x, y)] & bitOf(x, y)) != 0;
}

bool setPixel(PixelSurface& surface, int x, int y, bool lit) {
    if (!inside(x, y)) return false;
    std::uint64_t& cell = surface.cells[cellIndex(x, y)];
    const std::uint64_t before = cell;
    if (lit)
        cell |= bitOf(x, y);
    else
        cell &= ~bitOf(x, y);
    return cell != before;
}
