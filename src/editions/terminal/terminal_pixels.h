#pragma once
// The intro's pixel surface in a terminal, which has no pixels: each 8 x 8 cell shown as one
// character, in Braille dots or, where the terminal's font has no Braille, in blocks.

#include <cstdint>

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
