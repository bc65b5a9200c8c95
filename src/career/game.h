#pragma once
// Everything that lives for the whole run, handed to every screen.

#include <string>

#include "career/career_state.h"
#include "career/games_order.h"
#include "console/console.h"
#include "console/dice.h"
#include "console/file_system.h"
#include "console/sound.h"

// Which dialog ran last, for the file error notice.
inline constexpr float kFileLoading = 1;
inline constexpr float kFileSaving = -1;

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
    float fileOperation = 0; // kFileLoading or kFileSaving once a dialog has run
};
