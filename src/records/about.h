#pragma once
// The three about pages: name and version, authorship, rights and licence, thanks.

#include "career/next_screen.h"

struct Game;

Next showAboutPages(Game& game);
