#pragma once
// A whole game on the headless device: scripted keys and dice, a virtual clock.

#include "career/game.h"
#include "platform/headless_device.h"

struct TestGame {
    HeadlessDevice device;
    Game game{device};

    Console& console() { return game.console; }
    const Screen& screen() const { return game.console.screen; }
    std::string row(int r) const { return rowText(game.console.screen, r); }
};
