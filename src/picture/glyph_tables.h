#pragma once
// The PC's glyphs for the 256 codes of code page 437, one byte per glyph row with the
// leftmost pixel in the top bit. The tables are made at build time from the PC fonts by
// tools/glyph_tables (see CMakeLists.txt); they are never edited by hand.

#include <array>
#include <cstdint>

inline constexpr int kGlyphWidth = 8;
inline constexpr int kTextGlyphHeight = 16;    // the text mode's VGA glyphs
inline constexpr int kGraphicsGlyphHeight = 8; // the graphics mode's CGA glyphs

using TextGlyph = std::array<std::uint8_t, kTextGlyphHeight>;
using GraphicsGlyph = std::array<std::uint8_t, kGraphicsGlyphHeight>;

extern const std::array<TextGlyph, 256> kTextGlyphs;
// The VGA's own 9 x 16 cell: the first eight columns of each glyph (the 8-dot ones, with a few
// redrawn for the wider cell, 'M' and 'W' among them). The ninth column is a rule, not a
// table: blank, but for the line-drawing codes a copy of the eighth, so their lines join.
extern const std::array<TextGlyph, 256> kNineDotGlyphs;
inline constexpr std::uint8_t kFirstLineDrawingCode = 0xC0;
inline constexpr std::uint8_t kLastLineDrawingCode = 0xDF;
extern const std::array<GraphicsGlyph, 256> kGraphicsGlyphs;
