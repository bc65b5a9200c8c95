#pragma once
// A whole game on the headless devices: scripted keys, dice and files, a virtual clock, and
// a tone generator on it that keeps what sounded when.

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "career/game.h"
#include "career/next_screen.h"
#include "golden_screen.h"
#include "testing/headless_device.h"
#include "testing/headless_file_system.h"
#include "testing/headless_tone_output.h"
#include "testing/scripted_dice.h"

// Shows a screen value in a failed comparison as its two numbers.
inline void PrintTo(const Next& next, std::ostream* out) {
    *out << "{screen " << static_cast<int>(next.screen) << ", argument " << next.argument << "}";
}

// A headless device that keeps a copy of every new screen it was shown, for what a screen
// draws and wipes again before the test gets to look.
struct RecordingDevice : HeadlessDevice {
    std::vector<Screen> shown;
    std::vector<std::int64_t> shownAt; // the virtual time of each
    void present(const Screen& screen) override {
        if (shown.empty() || shown.back().revision != screen.revision) {
            shown.push_back(screen);
            shownAt.push_back(nowMicros());
        }
        HeadlessDevice::present(screen);
    }
};

// A game on its own headless devices; the device type may record what it was shown, and the
// files may be a real disk (made from the given arguments).
template <class DeviceType, class Files = HeadlessFileSystem> struct DevicesAndGame {
    template <class... FilesArguments>
    explicit DevicesAndGame(FilesArguments&&... arguments)
        : files(std::forward<FilesArguments>(arguments)...) {}

    DeviceType device;
    HeadlessToneOutput tones{device};
    Files files;
    ScriptedDice dice{device};
    Game game{device, tones, files, dice};

    Console& console() { return game.console; }
    const Screen& screen() const { return game.console.screen; }
    std::string row(int r) const { return rowText(game.console.screen, r); }
    std::string text() const { return screenText(game.console.screen); }
};

using TestGame = DevicesAndGame<HeadlessDevice>;
using RecordingGame = DevicesAndGame<RecordingDevice>;
