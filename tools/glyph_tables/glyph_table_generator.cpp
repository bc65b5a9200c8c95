// Rasterises the PC's text-mode fonts (8 x 16, and the VGA's own 9 x 16) and graphics-mode
// font (8 x 8) at their native pixel size with FreeType and writes the C++ source of the
// glyph tables.
//
//   glyph_table_generator TEXT_FONT.ttf NINE_DOT_FONT.ttf GRAPHICS_FONT.ttf OUTPUT.cpp
//
// The fonts are outlines of the ROM glyphs on a grid of whole pixels, so a monochrome
// rendering at the cell height gives the ROM bitmap exactly. The generator refuses a font
// whose full block does not fill the cell to the pixel, since then the grid is off.
//
// The VGA drew its 9-dot cells from the 8-dot glyphs (a few redrawn for the wider cell) and
// made the ninth column by a rule: blank, but a copy of the eighth for the line-drawing codes
// C0h to DFh. The table keeps the nine-dot font's first eight columns; the renderer applies
// the rule, which the generator holds against the font's ninth column here.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "console/cp437.h"

namespace {

constexpr std::uint8_t kFullBlock = 0xDB;
constexpr int kFirstLineDrawingCode = 0xC0;
constexpr int kLastLineDrawingCode = 0xDF;

// One value per row, the rightmost pixel in bit 0.
using Glyph = std::vector<std::uint16_t>;

std::vector<Glyph> rasterise(FT_Library library, const char* path, int width, int height) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0)
        throw std::runtime_error(std::string("cannot open the font ") + path);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(height)) != 0)
        throw std::runtime_error(std::string("cannot size the font ") + path);
    const int ascender = static_cast<int>((face->size->metrics.ascender + 32) >> 6);
    std::vector<Glyph> glyphs(256, Glyph(static_cast<std::size_t>(height), 0));
    for (int code = 0; code < 256; ++code) {
        const char32_t unicode = cp437ToUnicode(static_cast<std::uint8_t>(code));
        const FT_UInt index = FT_Get_Char_Index(face, unicode);
        if (index == 0) {
            if (unicode == U' ') continue;
            throw std::runtime_error(std::string("the font ") + path + " lacks code " +
                                     std::to_string(code));
        }
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            throw std::runtime_error("cannot render code " + std::to_string(code));
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        for (unsigned y = 0; y < bitmap.rows; ++y)
            for (unsigned x = 0; x < bitmap.width; ++x) {
                const std::uint8_t* row =
                    bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
                if (!(row[x / 8] & (0x80 >> (x % 8)))) continue;
                const int px = slot->bitmap_left + static_cast<int>(x);
                const int py = ascender - slot->bitmap_top + static_cast<int>(y);
                if (px < 0 || px >= width || py < 0 || py >= height)
                    throw std::runtime_error("code " + std::to_string(code) + " of " + path +
                                             " reaches outside its cell");
                glyphs[static_cast<std::size_t>(code)][static_cast<std::size_t>(py)] |=
                    static_cast<std::uint16_t>(1u << (width - 1 - px));
            }
    }
    for (std::uint16_t row : glyphs[kFullBlock])
        if (row != (1u << width) - 1)
            throw std::runtime_error(std::string("the full block of ") + path +
                                     " does not fill its cell: not a font of whole pixels");
    FT_Done_Face(face);
    return glyphs;
}

// The nine-dot glyphs' first eight columns, once their ninth has been found to keep the rule.
std::vector<Glyph> eightColumnsOfNine(const std::vector<Glyph>& nine, const char* path) {
    std::vector<Glyph> eight = nine;
    for (std::size_t code = 0; code < nine.size(); ++code)
        for (std::size_t row = 0; row < nine[code].size(); ++row) {
            const bool lineDrawing = code >= kFirstLineDrawingCode && code <= kLastLineDrawingCode;
            const unsigned ninth = nine[code][row] & 1u;
            const unsigned eighth = (nine[code][row] >> 1) & 1u;
            if (ninth != (lineDrawing ? eighth : 0u))
                throw std::runtime_error("the ninth column of code " + std::to_string(code) +
                                         " of " + path + ", row " + std::to_string(row) +
                                         ", is not the VGA's");
            eight[code][row] = static_cast<std::uint16_t>(nine[code][row] >> 1);
        }
    return eight;
}

void writeTable(std::ostream& out, const char* name, const std::vector<Glyph>& glyphs) {
    out << "const std::array<" << (glyphs[0].size() == 16 ? "TextGlyph" : "GraphicsGlyph")
        << ", 256> " << name << " = {{\n";
    for (std::size_t code = 0; code < glyphs.size(); ++code) {
        out << "    {{";
        for (std::size_t row = 0; row < glyphs[code].size(); ++row) {
            char byte[16];
            std::snprintf(byte, sizeof byte, "%s0x%02X", row ? ", " : "", glyphs[code][row]);
            out << byte;
        }
        out << "}}, // " << code << "\n";
    }
    out << "}};\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: glyph_table_generator TEXT_FONT.ttf NINE_DOT_FONT.ttf "
                   "GRAPHICS_FONT.ttf OUTPUT.cpp\n",
                   stderr);
        return 2;
    }
    try {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
        const std::vector<Glyph> text = rasterise(library, argv[1], 8, 16);
        const std::vector<Glyph> nineDot =
            eightColumnsOfNine(rasterise(library, argv[2], 9, 16), argv[2]);
        const std::vector<Glyph> graphics = rasterise(library, argv[3], 8, 8);
        FT_Done_FreeType(library);

        std::ostringstream out;
        out << "// Generated by tools/glyph_tables from " << argv[1] << ", " << argv[2] << " and "
            << argv[3] << ". Do not edit.\n#include \"picture/glyph_tables.h\"\n\n";
        writeTable(out, "kTextGlyphs", text);
        out << "\n";
        writeTable(out, "kNineDotGlyphs", nineDot);
        out << "\n";
        writeTable(out, "kGraphicsGlyphs", graphics);
        std::ofstream file(argv[4], std::ios::binary);
        file << out.str();
        if (!file.flush()) throw std::runtime_error(std::string("cannot write ") + argv[4]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "glyph_table_generator: %s\n", error.what());
        return 1;
    }
    return 0;
}
