#pragma once
// The pixel edition's picture: turns the screen model into the RGBA frame a PC's display
// showed for it, 640 x 400 (or 720 x 400 in the VGA's 9-dot text mode). Pure and standard C++ only,
// so every pixel edition (the window, the web page) shares it and tests can hold its frames against
// golden ones.

#include <array>
#include <cstdint>
#include <vector>

#include "console/screen.h"
#include "picture/blink_clock.h"

inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 400;
inline constexpr std::size_t kFrameBytes = std::size_t{kFrameWidth} * kFrameHeight * 4;

// The text mode's cells: 8 dots wide by default, or the VGA's own 9, which widen the frame to
// 720. The graphics mode's 640 x 200 surface stands in the middle of a 720-wide frame, with
// black on either side, so its pixels stay as square as the text's.
enum class TextCells { eightDots, nineDots };
inline constexpr int kNineDotFrameWidth = 720;

inline constexpr int frameWidth(TextCells cells) {
    return cells == TextCells::nineDots ? kNineDotFrameWidth : kFrameWidth;
}

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The 16 colours of the PC's display by their standard values (brown is 170, 85, 0).
extern const std::array<Rgb, 16> kPcColours;

// Bytes red, green, blue, alpha for each pixel, row by row from the top left; kFrameHeight
// rows of width pixels.
struct RgbaFrame {
    int width = kFrameWidth;
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kFrameBytes);

    Rgb pixel(int x, int y) const {
        const std::size_t at = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
        return {bytes[at], bytes[at + 1], bytes[at + 2]};
    }
};

// A set of the screen's text rows, row r as bit r - 1. Each text row is 16 rows of the frame,
// in the text mode and in the graphics mode (whose 8 pixel rows are each shown twice) alike.
using FrameRows = std::uint32_t;
inline constexpr FrameRows kAllFrameRows = (FrameRows{1} << kScreenRows) - 1;
inline constexpr int kFrameRowsPerTextRow = kFrameHeight / kScreenRows;

// The runs of consecutive rows of a set, each its first frame row and one past its last: what
// a device puts on the display at once.
struct FrameRowRun {
    int top;
    int end;
};
std::vector<FrameRowRun> frameRowRuns(FrameRows rows);

// The text rows whose part of the frame differs between two pictures: their cells, their
// pixels, their blinking cells when the blink turned, the cursor's rows when it moved, turned
// or changed its shape; every row when the mode or the graphics colour changed.
FrameRows changedRows(const Screen& before, BlinkPhase beforePhase, const Screen& now,
                      BlinkPhase nowPhase);
// Renders only those rows of the frame; the others keep what they held (a frame of another
// width is made anew, so render it whole).
void renderRows(const Screen& screen, BlinkPhase phase, FrameRows rows, RgbaFrame& frame,
                TextCells cells = TextCells::eightDots);

// In the text mode every cell is an 8 x 16 (or 9 x 16) glyph in its colours; in the graphics
// mode the 640 x 200 surface shows each row twice, with the text in 8 x 8 glyphs on its grid,
// all in the palette's foreground on black.
void renderFrame(const Screen& screen, BlinkPhase phase, RgbaFrame& frame,
                 TextCells cells = TextCells::eightDots);
