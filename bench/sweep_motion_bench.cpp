// The intro's sweep as a slow display shows it: a device on a virtual clock whose every
// picture takes the given time to draw (a busy machine, a slow display), paced by the frame
// pacer as the window is (at a present when a picture is due, and in a wait until its
// deadline). For each picture, how far the sweep it shows stands behind where the clock puts
// it, and how far it moved since the picture before; the goal is no crawl (never more behind
// than a frame and a picture's drawing) and no leap beyond that.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "../tests/paced_display.h"
#include "career/game.h"
#include "console/clock_dice.h"
#include "console/display_kind.h"
#include "console/graphics.h"
#include "console/pauses.h"
#include "console/printing.h"
#include "console/screen.h"
#include "opening/intro.h"
#include "picture/frame_pacer.h"
#include "testing/headless_file_system.h"
#include "testing/headless_tone_output.h"
#include "testing/scripted_dice.h"

namespace {

constexpr std::int64_t kFrameMicros = kDisplayFrameMicros;

void measure(std::int64_t drawMicros, std::int64_t lateMicros) {
    PacedDisplay display(drawMicros, lateMicros);
    HeadlessFileSystem files;
    HeadlessToneOutput tones(display);
    ClockDice dice(clockSeed(display));
    Game game(display, tones, files, dice);
    enterGraphicsMode(game.console);
    setPaletteColour(game.console, 1, 1);
    const std::int64_t start = display.nowMicros();
    introPause(game); // one pause of the sweep, both lines there and back twice
    int behind = 0, leap = 0, previous = 0;
    for (const PacedDisplay::Picture& picture : display.pictures) {
        const auto due = static_cast<int>((picture.drawnMicros - start) / kSweepStepMicros);
        if (due > kPixelWidth) break; // the first pass is over
        behind = std::max(behind, due - picture.shown);
        leap = std::max(leap, picture.shown - previous);
        previous = picture.shown;
    }
    // A late wake-up may leap by its lateness, never lag by it.
    const auto allowed = static_cast<int>((kFrameMicros + drawMicros) / kSweepStepMicros) + 1;
    const auto allowedLeap =
        static_cast<int>((kFrameMicros + drawMicros + lateMicros) / kSweepStepMicros) + 1;
    std::printf("sweep on a display taking %5.1f ms a picture, every fourth wake-up %4.1f ms late: "
                "%zu pictures, behind the clock at most %d steps (goal: at most %d), a leap of at "
                "most %d steps (goal: at most %d)\n",
                drawMicros / 1000.0, lateMicros / 1000.0, display.pictures.size(), behind, allowed,
                leap, allowedLeap);
}

} // namespace

int main() {
    for (const std::int64_t drawMicros : {100, 5'000, 20'000, 50'000}) measure(drawMicros, 0);
    measure(5'000, 30'000);
}
