/*
 * Tells the player that a file step failed: a fixed line, a second one chosen by fileOperation,
 * then a pause. It returns normally and leaves the file name and fileOperation as they were, so a
 * caller can go on and show it again.
 */
#include "records/error_notice.h"

#include "career/game.h"
#include "console/colours.h"
#include "console/pauses.h"
#include "console/printing.h"
#include "console/sound.h"

namespace {

constexpr const char* kErrorLine = "errare humanum est !";
constexpr const char* kNotFoundQuote = "'";
constexpr const char* kNotFoundEnd = "' non est !";
constexpr const char* kNameTooLong = "non plus quam 8 litterae !!!";

constexpr int kFileErrorPause = 5000;

} // namespace

void showFileErrorNotice(Game& game) {
    Console& c = game.console;
    moveCursor(c, 11, 30);
    beep(c, game.sound);
    applyColour(c, kWarningColours);
    printText(c, kErrorLine, LineEnd::yes);
    beep(c, game.sound);
    moveCursor(c, 12, 30);
    // Any other fileOperation gets no second line.
    if (game.fileOperation == kFileLoading) {
        printText(c, kNotFoundQuote);
        printText(c, game.saveFileName);
        printText(c, kNotFoundEnd, LineEnd::yes);
    }
    if (game.fileOperation == kFileSaving) printText(c, kNameTooLong, LineEnd::yes);
    countPause(c, kFileErrorPause);
}
