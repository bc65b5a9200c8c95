#pragma once
// The games organiser: an order of gladiators and animals, then the games or a cancel.

#include "career/next_screen.h"

struct Game;

Next enterGames(Game& game);
