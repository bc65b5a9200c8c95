// The frame in the window: where it stands at each window size, and the changed rows written
// scaled into the window's pixels, nothing else.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "editions/window/window_picture.h"

namespace {

TEST(WindowPicture, TheFrameStandsAtTheLargestWholeMultipleThatFits) {
    struct Case {
        int width, height, frameWidth;
        bool fourByThree;
        FramePlacement placement;
    };
    const Case cases[] = {
        {640, 400, 640, false, {0, 0, 640, 400}},
        {1280, 800, 640, false, {0, 0, 1280, 800}},
        {1400, 1000, 640, false, {60, 100, 1280, 800}}, // full screen: centred at twice
        {1279, 1000, 640, false, {319, 300, 640, 400}}, // not yet twice: once, centred
        {640, 480, 640, true, {0, 0, 640, 480}},
        {1400, 1000, 640, true, {60, 20, 1280, 960}},
        {320, 200, 640, false, {0, 0, 320, 200}}, // smaller than the frame: shrunk to fit
        // the 9-dot cells' 720 x 400, and 720 x 540 at 4:3
        {1440, 800, 720, false, {0, 0, 1440, 800}},
        {1400, 1000, 720, false, {340, 300, 720, 400}},
        {1600, 1200, 720, true, {80, 60, 1440, 1080}},
        {360, 270, 720, true, {0, 0, 360, 270}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeFrame(c.width, c.height, c.frameWidth, c.fourByThree), c.placement)
            << c.width << " x " << c.height << " of " << c.frameWidth
            << (c.fourByThree ? " 4:3" : "");
}

// A frame whose text row 3 is white and the rest black, written twice as large: only row 3's
// 32 window rows are touched, each pixel in the window's value for white.
TEST(WindowPicture, OnlyTheChangedRowsAreWrittenScaled) {
    RgbaFrame frame;
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x) {
            const Rgb colour = y / kFrameRowsPerTextRow == 2 ? kPcColours[15] : kPcColours[0];
            std::uint8_t* at = frame.bytes.data() + (std::size_t(y) * kFrameWidth + x) * 4;
            at[0] = colour.red;
            at[1] = colour.green;
            at[2] = colour.blue;
        }
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = 0x100 + std::uint32_t(i);
    constexpr int kWidth = 1400, kHeight = 1000;
    constexpr std::uint32_t kUntouched = 0xDEAD;
    std::vector<std::uint32_t> window(std::size_t(kWidth) * kHeight, kUntouched);
    const FramePlacement placement = placeFrame(kWidth, kHeight, kFrameWidth, false);
    const FrameRows row3 = FrameRows{1} << 2;
    const std::vector<WindowRows> written =
        writeFrameRows(frame, row3, placement, colours, window.data(), kWidth);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].top, 100 + 2 * 32);
    EXPECT_EQ(written[0].count, 32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; x += 7) {
            const bool inRow = y >= written[0].top && y < written[0].top + 32 && x >= placement.x &&
                               x < placement.x + placement.width;
            ASSERT_EQ(window[std::size_t(y) * kWidth + x], inRow ? 0x10Fu : kUntouched)
                << x << ", " << y;
        }
}

} // namespace
