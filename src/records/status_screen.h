#pragma once
// The status screen ("prospectus"): skills, authority, money, holdings and the last office,
// and the way to loading, saving and the about pages.

#include "career/next_screen.h"

struct Game;

// setColourFirst: set 7 on 1 before drawing, for the ways in that leave other colours.
Next showStatusScreen(Game& game, ColoursFirst coloursFirst);
