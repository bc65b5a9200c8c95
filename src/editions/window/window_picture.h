#pragma once
// The frame in the window: where it stands (the largest whole multiple of the frame that
// fits, stretched to 4:3 on request, shrunk to fit a window smaller than the frame), and its
// changed rows written, scaled by nearest neighbours, into the window's 32-bit pixels. Only
// what changed reaches the display.

#include <array>
#include <cstdint>
#include <vector>

#include "picture/pixel_renderer.h"

// The PC monitor's 4:3: the 400 rows as tall as three quarters of the frame's width (480 for
// 640, 540 for 720).
inline constexpr int fourByThreeHeight(int frameWidth) {
    return frameWidth * 3 / 4;
}

struct FramePlacement {
    int x = 0;
    int y = 0;
    int width = kFrameWidth;
    int height = kFrameHeight;
    friend bool operator==(const FramePlacement&, const FramePlacement&) = default;
};

FramePlacement placeFrame(int windowWidth, int windowHeight, int frameWidth, bool fourByThree);

// A run of the window's rows that was written.
struct WindowRows {
    int top;
    int count;
};

// Writes the given text rows of the frame into the window's pixels (pitch in pixels), each
// PC colour as the window's value for it; gives the runs of window rows written.
std::vector<WindowRows> writeFrameRows(const RgbaFrame& frame, FrameRows rows,
                                       const FramePlacement& placement,
                                       const std::array<std::uint32_t, 16>& colours,
                                       std::uint32_t* pixels, int pitch);
