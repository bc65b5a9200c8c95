// The pixel renderer: the time to render one whole frame of the main menu (text mode) and
// of the intro's sweep (graphics mode), averaged over many frames.

#include <chrono>
#include <cstdio>

#include "career/game.h"
#include "career/main_menu.h"
#include "console/clock_dice.h"
#include "console/graphics.h"
#include "picture/pixel_renderer.h"
#include "testing/headless_device.h"
#include "testing/headless_file_system.h"
#include "testing/headless_tone_output.h"
#include "testing/scripted_dice.h"

namespace {

void measure(const char* what, const Screen& screen) {
    constexpr int kFrames = 2'000;
    RgbaFrame frame;
    unsigned checksum = 0; // keeps the frames from being optimised away
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        renderFrame(screen, blinkPhaseAt(i * kCellBlinkHalfMicros), frame);
        checksum += frame.bytes[static_cast<std::size_t>(i) * 4 % kFrameBytes];
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("render one 640 x 400 frame, %s: %.1f us (%d frames in %.3f s, check %u)\n", what,
                seconds / kFrames * 1e6, kFrames, seconds, checksum);
}

} // namespace

int main() {
    HeadlessDevice device;
    HeadlessFileSystem files;
    HeadlessToneOutput tones(device);
    ClockDice dice(clockSeed(device));
    Game game(device, tones, files, dice);
    game.career.fullName = "Gaius Varius";
    game.career.age = 16;
    try {
        enterMainMenu(game);
    } catch (const HeadlessOutOfKeys&) {
        // the menu is drawn and waits for a key
    }
    measure("the main menu", game.console.screen);
    enterGraphicsMode(game.console);
    for (int x = 0; x < 640; ++x) plotPoint(game.console, x, 50, Ink::foreground);
    measure("the intro's graphics mode", game.console.screen);
    return 0;
}
