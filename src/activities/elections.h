#pragma once
// Standing for office: quaestor, praetor and at last VORTAN, which wins the game.

#include "career/next_screen.h"

struct Game;

Next enterElections(Game& game);
