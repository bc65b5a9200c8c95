#pragma once
// The 25 x 80 text screen model: code page 437 cells with colour attributes and a cursor.
// The game draws only here; a platform device presents it.

#include <array>
#include <cstdint>
#include <string_view>

#include "console/pixel_surface.h"

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
// One frame of the VGA's 70 Hz: no edition shows the screen more often than that.
inline constexpr std::int64_t kDisplayFrameMicros = 1'000'000 / 70;

struct Cell {
    std::uint8_t character = ' '; // code page 437
    std::uint8_t foreground = 7;  // 0-15
    std::uint8_t background = 0;  // 0-7
    bool blink = false;

    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Screen {
    std::array<Cell, kScreenRows * kScreenColumns> cells{};
    // 1-based. A column of 81 means the row is full and the next character wraps first.
    int cursorRow = 1;
    int cursorColumn = 1;
    // The cursor is shown only while a line is typed; in insert mode it covers the lower half
    // of its cell, as on a PC, and is an underline otherwise.
    bool cursorVisible = false;
    bool cursorTall = false;
    // The pixels of the graphics mode, drawn under the text.
    PixelSurface pixels;
    // Bumped on every change, so a device can tell cheaply whether anything is new.
    std::uint64_t revision = 0;

    Cell& at(int row, int column) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
    const Cell& at(int row, int column) const {
        return cells[(row - 1) * kScreenColumns + (column - 1)];
    }
};
