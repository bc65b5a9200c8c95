/*
 * Fits the fixed frame into a window of another size and copies its changed rows there, scaled by
 * nearest neighbour. placeFrame gives the rectangle, and writeFrameRows relies on it lying inside
 * the pixel buffer, since it does no clipping. Runs of rows are mapped by rounding up and single
 * rows by rounding down; the two agree, so neighbouring runs neither overlap nor leave a gap.
 */
#include "editions/window/window_picture.h"

#include <algorithm>

namespace {

// The window's value for a frame pixel: frames hold the 16 PC colours alone.
std::uint32_t windowColour(const std::uint8_t* rgba, const std::array<std::uint32_t, 16>& colours) {
    for (std::size_t i = 0; i < kPcColours.size(); ++i)
        if (kPcColours[i] == Rgb{rgba[0], rgba[1], rgba[2]}) return colours[i];
    return colours[0];
}

// The first window row of the placement that shows frame row y or a later one.
int firstWindowRowOf(int y, const FramePlacement& placement) {
    // With 400 frame rows on 480 window rows, frame row 1 gives (480 + 399) / 400 = 2; window row
    // 2 reads back 2 * 400 / 480 = 1, while row 1 still gives 0.
    return (y * placement.height + kFrameHeight - 1) / kFrameHeight;
}

} // namespace

FramePlacement placeFrame(int windowWidth, int windowHeight, int frameWidth, bool fourByThree) {
    const int frameHeight = fourByThree ? fourByThreeHeight(frameWidth) : kFrameHeight;
    double scale = std::min(double(windowWidth) / frameWidth, double(windowHeight) / frameHeight);
    // A 640 x 400 frame in 1500 x 900 gets min(2.34, 2.25), cut to 2: 1280 x 800 at 110, 50. Below
    // 1 the scale stays fractional, as cutting it would give 0.
    if (scale >= 1) scale = static_cast<int>(scale);
    FramePlacement placement;
    // At least one pixel each way, because writeFrameRows divides by both sizes.
    placement.width = std::max(1, static_cast<int>(frameWidth * scale));
    placement.height = std::max(1, static_cast<int>(frameHeight * scale));
    placement.x = (windowWidth - placement.width) / 2;
    placement.y = (windowHeight - placement.height) / 2;
    return placement;
}

std::vector<WindowRows> writeFrameRows(const RgbaFrame& frame, FrameRows rows,
                                       const FramePlacement& placement,
                                       const std::array<std::uint32_t, 16>& colours,
                                       std::uint32_t* pixels, int pitch) {
    std::vector<WindowRows> written;
    const int frameWidth = frame.width;
    std::vector<std::uint32_t> source(
        static_cast<std::size_t>(frameWidth)); // one frame row, in the window's values
    int sourceY = -1;
    // A run of changed text rows is one run of window rows.
    for (const FrameRowRun& run : frameRowRuns(rows)) {
        const int top = firstWindowRowOf(run.top, placement);
        const int end = firstWindowRowOf(run.end, placement);
        for (int y = top; y < end; ++y) {
            const int frameY = y * kFrameHeight / placement.height;
            // Enlarged, several window rows show one frame row, so its colours are looked up once.
            if (frameY != sourceY) {
                const std::uint8_t* rgba =
                    frame.bytes.data() + std::size_t(frameY) * std::size_t(frameWidth) * 4;
                for (int x = 0; x < frameWidth; ++x)
                    source[std::size_t(x)] = windowColour(rgba + std::size_t(x) * 4, colours);
                sourceY = frameY;
            }
            std::uint32_t* line =
                pixels + std::size_t(placement.y + y) * std::size_t(pitch) + placement.x;
            for (int x = 0; x < placement.width; ++x)
                line[x] = source[std::size_t(x * frameWidth / placement.width)];
        }
        // Shrunk, a short run may fall between window rows and write nothing.
        if (end > top) written.push_back({placement.y + top, end - top});
    }
    return written;
}
