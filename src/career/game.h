#pragma once
// Everything that lives for the whole run, handed to every screen.

#include <string>

#include "career/career_state.h"
#include "career/games_order.h"
#include "console/console.h"
#include "console/dice.h"
#include "console/file_system.h"
#include "console/sound.h"

// The devices are the edition's: the game keeps references and never owns or replaces them.
struct Game {
    Game(Device& device, ToneOutput& tones, FileSystem& fileSystem, Dice& gameDice)
        : console(device), files(fileSystem), dice(gameDice), sound(tones) {}

    Console console;
    FileSystem& files; // where the saved games are kept
    Dice& dice;
    CareerState career;
    GamesOrder gamesOrder;
    Sound sound;
    bool graphicsFailed = false;
    // The save and load dialogs' values, read by the file error notice.
    std::string saveFileName;
    float fileOperation = 0;
};
