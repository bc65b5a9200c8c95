#pragma once
// The forum: buying and selling gold, silver and ivory at the current prices.

#include "career/next_screen.h"

struct Game;

Next enterForum(Game& game);
