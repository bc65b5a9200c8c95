#pragma once
// Saving the career under a typed name, as NAME.vrt.

#include "career/next_screen.h"

struct Game;

Next saveGameDialog(Game& game);
