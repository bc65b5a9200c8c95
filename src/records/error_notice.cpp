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

constexpr float kAfterLoad = 1;
constexpr float kAfterSave = -1;

} // namespace

void showFileErrorNotice(Game& game) {
    Console& c = game.console;
    moveCursor(c, 11, 30);
    beep(c, game.sound);
    applyColour(c, 20, 1);
    printText(c, kErrorLine, LineEnd::yes);
    beep(c, game.sound);
    moveCursor(c, 12, 30);
    if (game.fileOperation == kAfterLoad) {
        printText(c, kNotFoundQuote);
        printText(c, game.saveFileName);
        printText(c, kNotFoundEnd, LineEnd::yes);
    }
    if (game.fileOperation == kAfterSave) printText(c, kNameTooLong, LineEnd::yes);
    countPause(c, 5000);
}
