// What the page asks the game before it keeps an uploaded file: the name it goes under and
// whether it is a saved game at all, by the game's own rules.

#include <emscripten.h>
#include <string>

#include "editions/web/saved_game_upload.h"
#include "records/saved_game.h"

// The file name an upload of this name is kept under; empty when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vortanUploadName(const char* fileName) {
    static std::string name;
    name = uploadedGameName(fileName).value_or("");
    return name.c_str();
}

// The largest file the upload reads at all.
extern "C" EMSCRIPTEN_KEEPALIVE double vortanLongestSavedGame() {
    return static_cast<double>(kLongestSavedGameLine);
}

extern "C" EMSCRIPTEN_KEEPALIVE int vortanIsSavedGame(const char* content, int length) {
    return isUploadableSavedGame({content, static_cast<std::size_t>(length)}) ? 1 : 0;
}
