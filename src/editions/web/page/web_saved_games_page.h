#pragma once
// The page's side of the saved games: the records of IndexedDB, reached through the page's
// store of saved games (saved_games.js).

#include "editions/web/web_file_system.h"

WebSavedGames browserSavedGames();
// The career that the page asks about before it is closed or reloaded, and where it was last
// saved or loaded.
void watchCareer(const CareerState& career, const WebFileSystem& files);
