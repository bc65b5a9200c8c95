#pragma once
// The two closing sequences of a career: death past 50 and victory. Both end the program.

#include "career/next_screen.h"

struct Game;

Next showDeath(Game& game);
Next showVictory(Game& game);
