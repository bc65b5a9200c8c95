#pragma once
// The pixel edition's picture: turns the screen model into the 640 x 400 RGBA frame a PC's
// display showed for it. Pure and standard C++ only, so every pixel edition (the window,
// the web page) shares it and tests can hold its frames against golden ones.

#include <array>
#include <cstdint>
#include <vector>

#include "console/screen.h"

inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 400;
inline constexpr std::size_t kFrameBytes = std::size_t{kFrameWidth} * kFrameHeight * 4;

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The 16 colours of the PC's display by their standard values (brown is 170, 85, 0).
extern const std::array<Rgb, 16> kPcColours;

// Bytes red, green, blue, alpha for each pixel, row by row from the top left.
struct RgbaFrame {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kFrameBytes);

    Rgb pixel(int x, int y) const {
        const std::size_t at = (std::size_t(y) * kFrameWidth + std::size_t(x)) * 4;
        return {bytes[at], bytes[at + 1], bytes[at + 2]};
    }
};

// Which half of their blink cycles the blinking cells and the cursor are in.
struct BlinkPhase {
    bool cellsShown = true;  // blinking cells show their characters
    bool cursorShown = true; // the line entry's underline cursor is lit
    friend bool operator==(const BlinkPhase&, const BlinkPhase&) = default;
};

// The VGA's blink rates at its 70 Hz refresh: blinking characters turn every 16 frames,
// the cursor every 8.
inline constexpr std::int64_t kCellBlinkHalfMicros = 16 * 1'000'000 / 70;
inline constexpr std::int64_t kCursorBlinkHalfMicros = 8 * 1'000'000 / 70;

// The phase at a time on a monotonic clock.
BlinkPhase blinkPhaseAt(std::int64_t micros);
// The phase as the screen shows it: what the screen does not show blinking (no blinking cell,
// no cursor, the graphics mode) stays in its shown half, so a device redraws only when
// something visible turned. And the time of that next visible turn, -1 when there is none.
BlinkPhase visibleBlinkPhase(const Screen& screen, std::int64_t micros);
std::int64_t nextVisibleBlinkTurn(const Screen& screen, std::int64_t micros);

// In the text mode every cell is an 8 x 16 glyph in its colours; in the graphics mode the
// 640 x 200 surface shows each row twice, with the text in 8 x 8 glyphs on its grid, all in
// the palette's foreground on black.
void renderFrame(const Screen& screen, BlinkPhase phase, RgbaFrame& frame);
