// The intro's sweep on a pixel display paced by the frame pacer as the window is, on a
// virtual clock whose wake-ups come late now and then (a busy machine): every picture shows
// the sweep where the clock puts it, within a display frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "career/game.h"
#include "console/clock_dice.h"
#include "console/display_kind.h"
#include "console/graphics.h"
#include "console/pauses.h"
#include "console/screen.h"
#include "opening/intro.h"
#include "paced_display.h"
#include "testing/headless_file_system.h"
#include "testing/headless_tone_output.h"
#include "testing/scripted_dice.h"

namespace {

constexpr std::int64_t kDrawMicros = 1'000;

TEST(SweepPacing, EveryPictureShowsTheSweepWithinAFrameOfTheClockThoughWakeUpsComeLate) {
    // A frame's worth of steps, and the picture's drawing.
    const int frameSteps =
        static_cast<int>((kDisplayFrameMicros + kDrawMicros) / kSweepStepMicros) + 1;
    for (const std::int64_t lateMicros : {0, 3'000, 30'000, 100'000}) {
        SCOPED_TRACE(lateMicros);
        PacedDisplay display(kDrawMicros, lateMicros);
        HeadlessFileSystem files;
        HeadlessToneOutput tones(display);
        ClockDice dice(clockSeed(display));
        Game game(display, tones, files, dice);
        ASSERT_TRUE(enterGraphicsMode(game.console));
        setPaletteColour(game.console, 1, 1);
        const std::int64_t start = display.nowMicros();
        EXPECT_FALSE(introPause(game).has_value());
        // The pause lasts its time, and no longer than its last wake-up came late.
        EXPECT_GE(display.nowMicros() - start, 2564 * kSweepStepMicros);
        EXPECT_LE(display.nowMicros() - start, 2564 * kSweepStepMicros + lateMicros + kDrawMicros);
        if (lateMicros > 0) {
            EXPECT_GT(display.lateWakes, 2);
        }

        int firstPass = 0;
        for (const PacedDisplay::Picture& picture : display.pictures) {
            const auto due = static_cast<int>((picture.shownMicros - start) / kSweepStepMicros);
            if (due >= kPixelWidth) break; // the first pass is over
            ++firstPass;
            EXPECT_LE(due - picture.shown, frameSteps) << "behind at " << picture.shownMicros;
            EXPECT_LE(picture.shown - due, frameSteps) << "ahead at " << picture.shownMicros;
        }
        EXPECT_GE(firstPass, 3);
    }
}

} // namespace
