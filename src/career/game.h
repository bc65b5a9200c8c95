#pragma once
// Everything that lives for the whole run, handed to every screen.

#include <cstdint>
#include <string>

#include "career/career_state.h"
#include "career/games_order.h"
#include "console/console.h"
#include "console/sound.h"

struct FileSystem;

struct Game {
    explicit Game(Device& device) : console(device) {}

    Console console;
    CareerState career;
    GamesOrder gamesOrder;
    Sound sound;
    std::uint64_t randomState = 0x9E3779B97F4A7C15u; // what the previous draw left
    bool graphicsFailed = false;
    // The save and load dialogs' values, read by the file error notice.
    std::string saveFileName;
    float fileOperation = 0;
    FileSystem* files = nullptr; // where the saved games are kept
};
