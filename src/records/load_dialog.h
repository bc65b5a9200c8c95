#pragma once
// Loading a saved career: the listing of the saved games, the typed name, the reading.

#include "career/next_screen.h"

struct Game;

Next loadGameDialog(Game& game);
