#include "editions/terminal/terminal_pixels.h"

#include "console/pixel_surface.h"

namespace {

// Braille dot numbers by (dot row, dot column): dots 1-3 and 4-6 fill the upper three
// rows, dots 7 and 8 the bottom one.
constexpr int kDotBit[4][2] = {{0, 3}, {1, 4}, {2, 5}, {6, 7}};

} // namespace

std::uint8_t brailleDots(std::uint64_t cellBits) {
    std::uint8_t dots = 0;
    for (int dotRow = 0; dotRow < 4; ++dotRow)
        for (int dotColumn = 0; dotColumn < 2; ++dotColumn) {
            // The 4 x 2 block: pixel rows 2 * dotRow and the next, pixel columns 4 * dotColumn on.
            const std::uint64_t block = std::uint64_t{0x0F} << (dotColumn * 4);
            const std::uint64_t mask = (block | block << kCellPixels) << (dotRow * 2 * kCellPixels);
            if (cellBits & mask)
                dots |= static_cast<std::uint8_t>(1u << kDotBit[dotRow][dotColumn]);
        }
    return dots;
}

std::uint8_t blockGlyph(std::uint64_t cellBits) {
    const auto litColumns = [](std::uint64_t half) {
        int count = 0;
        for (int x = 0; x < kCellPixels; ++x) {
            const std::uint64_t column = std::uint64_t{0x01010101} << x;
            if (half & column) ++count;
        }
        return count;
    };
    const bool top = litColumns(cellBits & 0xFFFFFFFFull) * 2 >= kCellPixels;
    const bool bottom = litColumns(cellBits >> 32) * 2 >= kCellPixels;
    if (top && bottom) return 0xDB;
    if (top) return 0xDF;
    if (bottom) return 0xDC;
    return ' ';
}
