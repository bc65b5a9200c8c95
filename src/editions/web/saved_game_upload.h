#pragma once
// What the page's upload takes as a saved game: a file of the game's own form, under a name
// the player could type in the game.

#include <optional>
#include <string>
#include <string_view>

// The file name, in UTF-8, under which an uploaded file is kept: its letters as code page
// 437 holds them, each '/' and each character code page 437 has no glyph for (control
// characters among them) turned into '_', and the extension .vrt, whatever the case of the
// one it had. None when no name is left before the extension.
std::optional<std::string> uploadedGameName(std::string_view fileName);

// Whether the content is a saved game: no longer than the longest line a save writes, one
// line (a line end only at its end), and a line the game's load reads whole.
bool isUploadableSavedGame(std::string_view content);
