#pragma once
// Where the game keeps its saved games when started from the desktop's menu: the player's
// own folder for them, $XDG_DATA_HOME/vortan (~/.local/share/vortan without it). Started in
// a terminal, the game keeps them in the current directory instead.

#include <optional>
#include <string>

// The folder's path; none when neither the environment nor the user database names a home.
// A relative XDG_DATA_HOME is ignored, as the base directory rules ask.
std::optional<std::string> homeSavesFolder();

// Makes the folder and the folders above it that are missing, readable by the player alone;
// false when it is not there afterwards.
bool makeSavesFolder(const std::string& path);
