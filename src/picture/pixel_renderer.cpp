/*
 * Paints a screen model into RGBA bytes by text rows, so that a device can redraw just what
 * differs. changedRows finds the rows, renderRows paints them, and frameRowRuns turns the same set
 * into bands of the frame to put on the display. The painters keep no state between calls: rows
 * outside the set rely on the bytes the frame already holds, so changedRows must count whatever a
 * painter would draw differently.
 */
#include "picture/pixel_renderer.h"

#include <algorithm>
#include <cstring>

#include "picture/glyph_tables.h"

const std::array<Rgb, 16> kPcColours = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

namespace {

// The BIOS's underline cursor in a 16-line cell: scan lines 13 and 14; in insert mode the
// lower half, lines 8 to 15.
constexpr int kCursorFirstLine = 13;
constexpr int kCursorLastLine = 14;
constexpr int kTallCursorFirstLine = 8;
constexpr int kTallCursorLastLine = 15;

// A colour as the four bytes of one frame pixel.
using Pixel = std::array<std::uint8_t, 4>;

Pixel pixelOf(Rgb colour) {
    return {colour.red, colour.green, colour.blue, 255};
}

// Nothing checks the range, so x and y must lie inside the frame. The stride comes from the
// frame's own width: at 720, pixel (8, 1) starts at byte (720 + 8) * 4 = 2912.
std::uint8_t* pixelAt(RgbaFrame& frame, int x, int y) {
    return frame.bytes.data() + (std::size_t(y) * std::size_t(frame.width) + std::size_t(x)) * 4;
}

// The ninth column of a 9-dot cell's glyph row: the eighth again for the line-drawing codes,
// so that their lines run on into the next cell, and blank for every other code.
bool ninthDotLit(std::uint8_t code, std::uint8_t bits) {
    return code >= kFirstLineDrawingCode && code <= kLastLineDrawingCode && (bits & 1u);
}

// One row of eight pixels: lit bits in the ink, the rest in the paper.
void putGlyphRow(std::uint8_t* at, std::uint8_t bits, const Pixel& ink, const Pixel& paper) {
    for (int x = 0; x < kGlyphWidth; ++x, at += 4)
        std::memcpy(at, ((bits >> (7 - x)) & 1) ? ink.data() : paper.data(), 4);
}

// Rows count from 1, so row 25 tests bit 24; row 0 would shift by a negative count, which is
// undefined.
bool inRows(FrameRows rows, int row) {
    return (rows >> (row - 1)) & 1u;
}

void renderText(const Screen& screen, BlinkPhase phase, FrameRows rows, TextCells cells,
                RgbaFrame& frame) {
    const bool nine = cells == TextCells::nineDots;
    const int cellWidth = nine ? kGlyphWidth + 1 : kGlyphWidth;
    const std::array<TextGlyph, 256>& glyphs = nine ? kNineDotGlyphs : kTextGlyphs;
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns && inRows(rows, row); ++column) {
            const Cell& cell = screen.at(row, column);
            const Pixel ink = pixelOf(kPcColours[cell.foreground & 15]);
            // Paper takes three bits of the colour, so backgrounds come from the first eight
            // entries, while ink may use all 16.
            const Pixel paper = pixelOf(kPcColours[cell.background & 7]);
            const bool hidden = cell.blink && !phase.cellsShown;
            const TextGlyph& glyph = glyphs[cell.character];
            const int left = (column - 1) * cellWidth;
            const int top = (row - 1) * kTextGlyphHeight;
            for (int line = 0; line < kTextGlyphHeight; ++line) {
                // Zero bits paint the cell in paper alone: a blinked-out character vanishes but
                // its background stays.
                const std::uint8_t bits = hidden ? 0 : glyph[line];
                std::uint8_t* at = pixelAt(frame, left, top + line);
                putGlyphRow(at, bits, ink, paper);
                if (nine)
                    std::memcpy(at + 4 * kGlyphWidth,
                                ninthDotLit(cell.character, bits) ? ink.data() : paper.data(), 4);
            }
        }
    if (!screen.cursorVisible || !phase.cursorShown) return;
    // A cursor past the last column (a full row) stands on the last cell, as on the PC.
    const int row = std::clamp(screen.cursorRow, 1, kScreenRows);
    // The cursor lies over the cells painted above, so it is left out of a row outside the set,
    // whose old pixels are being kept.
    if (!inRows(rows, row)) return;
    const int column = std::clamp(screen.cursorColumn, 1, kScreenColumns);
    const Pixel ink = pixelOf(kPcColours[screen.at(row, column).foreground & 15]);
    const int first = screen.cursorTall ? kTallCursorFirstLine : kCursorFirstLine;
    const int last = screen.cursorTall ? kTallCursorLastLine : kCursorLastLine;
    // The cursor's scan lines cross the whole cell, its ninth column too.
    for (int line = first; line <= last; ++line) {
        std::uint8_t* at =
            pixelAt(frame, (column - 1) * cellWidth, (row - 1) * kTextGlyphHeight + line);
        putGlyphRow(at, 0xFF, ink, ink);
        if (nine) std::memcpy(at + 4 * kGlyphWidth, ink.data(), 4);
    }
}

void renderGraphics(const Screen& screen, FrameRows rows, RgbaFrame& frame) {
    const PixelSurface& pixels = screen.pixels;
    const Pixel ink = pixelOf(kPcColours[pixels.foregroundColour & 15]);
    const Pixel paper = pixelOf(kPcColours[0]);
    // In a frame wider than the surface, it stands in the middle, with black either side.
    const int margin = (frame.width - kFrameWidth) / 2;
    // At a width of 720 the margin is 40; at 640 it is 0 and the loop is skipped. The sides need
    // painting because the frame may still hold a text picture there, which reached the full
    // width.
    for (int row = 1; row <= kScreenRows && margin > 0; ++row) {
        if (!inRows(rows, row)) continue;
        for (int y = (row - 1) * kFrameRowsPerTextRow; y < row * kFrameRowsPerTextRow; ++y)
            for (int x = 0; x < margin; ++x) {
                std::memcpy(pixelAt(frame, x, y), paper.data(), 4);
                std::memcpy(pixelAt(frame, frame.width - 1 - x, y), paper.data(), 4);
            }
    }
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns && inRows(rows, row); ++column) {
            const std::uint64_t bits = pixels.cellBits(row, column);
            const GraphicsGlyph& glyph = kGraphicsGlyphs[screen.at(row, column).character];
            for (int y = 0; y < kCellPixels; ++y) {
                // The surface keeps pixel x of a cell row in bit x; a glyph row has it in bit 7 -
                // x.
                std::uint8_t lit = glyph[y];
                // Byte y of the 64 bits holds the cell's pixel row y, so y = 3 shifts by 24. Its
                // pixels are or-ed into the glyph's row: text and drawing show together, neither
                // erasing the other.
                const auto surfaceRow = static_cast<std::uint8_t>(bits >> (y * kCellPixels));
                for (int x = 0; x < kCellPixels; ++x)
                    if (surfaceRow & (1u << x)) lit |= static_cast<std::uint8_t>(0x80 >> x);
                // In text row 2, y = 3 gives surface row 11, painted to frame rows 22 and 23.
                const int surfaceY = (row - 1) * kCellPixels + y;
                for (int twice = 0; twice < 2; ++twice)
                    putGlyphRow(
                        pixelAt(frame, margin + (column - 1) * kCellPixels, 2 * surfaceY + twice),
                        lit, ink, paper);
            }
        }
}

} // namespace

namespace {

// Where the cursor's pixels stand in a picture, if it shows.
struct DrawnCursor {
    bool shown = false;
    int row = 0;
    int column = 0;
    bool tall = false;
    std::uint8_t ink = 0;
    friend bool operator==(const DrawnCursor&, const DrawnCursor&) = default;
};

DrawnCursor drawnCursor(const Screen& screen, BlinkPhase phase) {
    // Any hidden cursor gives the same empty value, so moving one that does not show marks no row.
    // The clamping below must match renderText's, or the wrong row would be redrawn.
    if (screen.pixels.graphicsMode || !screen.cursorVisible || !phase.cursorShown) return {};
    const int row = std::clamp(screen.cursorRow, 1, kScreenRows);
    const int column = std::clamp(screen.cursorColumn, 1, kScreenColumns);
    return {true, row, column, screen.cursorTall,
            static_cast<std::uint8_t>(screen.at(row, column).foreground & 15)};
}

FrameRows rowBit(int row) {
    return FrameRows{1} << (row - 1);
}

} // namespace

// Bits 0, 1 and 3 set (text rows 1, 2 and 4) give the runs 0 to 32 and 48 to 64; an empty set
// gives none.
std::vector<FrameRowRun> frameRowRuns(FrameRows rows) {
    std::vector<FrameRowRun> runs;
    for (int row = 0; row < kScreenRows; ++row) {
        if (!((rows >> row) & 1u)) continue;
        int end = row + 1;
        while (end < kScreenRows && ((rows >> end) & 1u)) ++end;
        runs.push_back({row * kFrameRowsPerTextRow, end * kFrameRowsPerTextRow});
        row = end;
    }
    return runs;
}

FrameRows changedRows(const Screen& before, BlinkPhase beforePhase, const Screen& now,
                      BlinkPhase nowPhase) {
    const bool graphics = now.pixels.graphicsMode;
    // The graphics painter uses this colour for every lit pixel, so a new one can touch every row;
    // in the text mode it is neither used nor compared.
    if (before.pixels.graphicsMode != graphics ||
        (graphics && before.pixels.foregroundColour != now.pixels.foregroundColour))
        return kAllFrameRows;
    // The graphics painter takes no phase, so a turn there changes nothing.
    const bool blinkTurned = !graphics && beforePhase.cellsShown != nowPhase.cellsShown;
    FrameRows rows = 0;
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns; ++column) {
            const Cell& cell = now.at(row, column);
            if (cell != before.at(row, column) || (blinkTurned && cell.blink) ||
                (graphics &&
                 now.pixels.cellBits(row, column) != before.pixels.cellBits(row, column))) {
                rows |= rowBit(row);
                break;
            }
        }
    const DrawnCursor cursorBefore = drawnCursor(before, beforePhase);
    const DrawnCursor cursorNow = drawnCursor(now, nowPhase);
    // A cursor that moves from row 3 to row 5 marks both: 3 to wipe the old lines, 5 to draw the
    // new.
    if (cursorBefore != cursorNow) {
        if (cursorBefore.shown) rows |= rowBit(cursorBefore.row);
        if (cursorNow.shown) rows |= rowBit(cursorNow.row);
    }
    return rows;
}

void renderRows(const Screen& screen, BlinkPhase phase, FrameRows rows, RgbaFrame& frame,
                TextCells cells) {
    frame.width = frameWidth(cells);
    // With the size unchanged, resize leaves the bytes alone, which a partial redraw depends on; a
    // 720-wide frame needs 720 * 400 * 4 = 1152000 bytes.
    frame.bytes.resize(std::size_t(frame.width) * kFrameHeight * 4);
    if (screen.pixels.graphicsMode)
        renderGraphics(screen, rows, frame);
    else
        renderText(screen, phase, rows, cells, frame);
}

void renderFrame(const Screen& screen, BlinkPhase phase, RgbaFrame& frame, TextCells cells) {
    renderRows(screen, phase, kAllFrameRows, frame, cells);
}
