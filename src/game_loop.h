#pragma once
// The one loop that runs the screens: each returns the next, the table maps it to a function.

#include "career/next_screen.h"

struct Game;

// Runs screens from the given one until a screen ends the program; returns the exit status.
int runGame(Game& game, Next first);
