#pragma once
// The one blink clock of every edition: the VGA's rates at its 70 Hz refresh, blinking
// characters turning every 16 frames and the cursor every 8, on the monotonic clock. The
// pixel editions draw both by it; the terminal blinks its cells by it (its own cursor blinks
// by itself).

#include <cstdint>

#include "console/screen.h"

inline constexpr std::int64_t kCellBlinkHalfMicros = 16 * 1'000'000 / 70;
inline constexpr std::int64_t kCursorBlinkHalfMicros = 8 * 1'000'000 / 70;

// Which half of their blink cycles the blinking cells and the cursor are in.
struct BlinkPhase {
    bool cellsShown = true;  // blinking cells show their characters
    bool cursorShown = true; // the line entry's underline cursor is lit
    friend bool operator==(const BlinkPhase&, const BlinkPhase&) = default;
};

// The phase at a time on a monotonic clock.
BlinkPhase blinkPhaseAt(std::int64_t micros);

// Whether the screen shows blinking cells (the graphics mode shows none) and the cursor.
bool showsBlinkingCells(const Screen& screen);
bool showsCursor(const Screen& screen);

// The first turn of a blink of that half period after the time.
std::int64_t nextBlinkTurn(std::int64_t halfMicros, std::int64_t micros);

// The phase as the screen shows it: what the screen does not show blinking (no blinking cell,
// no cursor, the graphics mode) stays in its shown half, so a device redraws only when
// something visible turned. And the time of that next visible turn, -1 when there is none.
BlinkPhase visibleBlinkPhase(const Screen& screen, std::int64_t micros);
std::int64_t nextVisibleBlinkTurn(const Screen& screen, std::int64_t micros);
