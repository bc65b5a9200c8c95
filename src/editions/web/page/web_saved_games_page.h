#pragma once
// The page's side of the saved games: the records of IndexedDB, reached through the page's
// store of saved games (saved_games.js).

#include "editions/web/web_file_system.h"

WebSavedGames browserSavedGames();
