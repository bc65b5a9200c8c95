// Headless: 10,000 rounds of the main menu drawn and "8" pressed (a quarter tick with its
// price drift), on the virtual clock. Prints the time per round.

#include <chrono>
#include <cstdio>

#include "career/game.h"
#include "career/main_menu.h"
#include "console/clock_dice.h"
#include "testing/headless_device.h"
#include "testing/headless_file_system.h"
#include "testing/headless_tone_output.h"
#include "testing/scripted_dice.h"

int main() {
    constexpr int kRounds = 10'000;
    HeadlessDevice device;
    HeadlessFileSystem files;
    HeadlessToneOutput tones(device);
    ClockDice dice(clockSeed(device));
    Game game(device, tones, files, dice);
    startCareer(game);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        game.career.age = 16; // stay clear of the age limit
        device.typeText("8");
        enterMainMenu(game);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d menu draws with quarter ticks: %.3f s in all, %.2f us each (gold %.0f)\n",
                kRounds, seconds, seconds / kRounds * 1e6, game.career.goldPrice);
    return 0;
}
