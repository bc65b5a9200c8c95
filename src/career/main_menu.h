#pragma once
// The hub of the game: the career start, the main menu with its age test, the quit dialog.

#include "career/next_screen.h"

struct Game;

Next startCareer(Game& game);
Next enterMainMenu(Game& game);
Next quitDialog(Game& game);
