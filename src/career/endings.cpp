#include "career/endings.h"

#include "career/game.h"
#include "career/tunes.h"
#include "console/colours.h"
#include "console/exit_status.h"
#include "console/keys.h"
#include "console/pauses.h"
#include "console/printing.h"
#include "console/sound.h"
#include "console/title_bar.h"

namespace {

constexpr const char* kDeathLine = "VORTAN non factus mortuus es.";
constexpr const char* kDeathSignOff = "VORTAN finitum est.   Vale !";

constexpr const char* kVictoryLines[] = {
    " omnem spem vitae nactus es !!!",
    " VORTAN imperii romani factus es.",
    "munera futura brevi te arridebunt:",
    "gaude mox VORTANem II apperere !!",
};
constexpr int kVictoryRows[] = {7, 9, 12, 14};
constexpr int kVictoryColumn = 23;
constexpr const char* kHailStart = "vivat VORTAN ";
constexpr const char* kHailEnd = ", vivat !!";

constexpr int kFlashPasses = 3;
constexpr int kFlashColours = 15; // backgrounds 1 to 15; 8 to 15 show as 0 to 7
constexpr int kFlashPause = 100;

void printVictoryLine(Console& c, int index) {
    printAt(c, {kVictoryRows[index], kVictoryColumn, kVictoryLines[index]}, LineEnd::yes);
}

// Each pass starts by clearing in the colours the pass before left behind.
void flashColours(Console& c) {
    for (int pass = 0; pass < kFlashPasses; ++pass) {
        clearScreen(c);
        for (int background = 1; background <= kFlashColours; ++background) {
            applyColour(c, {0, background});
            clearScreen(c);
            countPause(c, kFlashPause);
        }
    }
}

} // namespace

Next showDeath(Game& game) {
    Console& c = game.console;
    clearScreen(c);
    showTitleBar(c);
    // In background mode the line appears while the first tune is still playing.
    moveCursor(c, 7, 26);
    playMusic(c, game.sound, tune::kDeathA);
    printText(c, kDeathLine, LineEnd::yes);
    playMusic(c, game.sound, tune::kDeathB);
    countPause(c, kLongPause);
    applyColour(c, kPlainColours);
    clearScreen(c);
    printAt(c, {1, 1, kDeathSignOff}, LineEnd::yes);
    return endProgram(kExitPlayed);
}

Next showVictory(Game& game) {
    Console& c = game.console;
    flashColours(c);
    applyColour(c, kCareerColours);
    clearScreen(c);
    showTitleBar(c);
    printVictoryLine(c, 0);
    playMusic(c, game.sound, tune::kVictoryA);
    playMusic(c, game.sound, tune::kVictoryB);
    for (int i = 1; i < 4; ++i) printVictoryLine(c, i);
    awaitAnyKey(c);
    applyColour(c, kPlainColours);
    clearScreen(c);
    moveCursor(c, 1, 1);
    // Three items, each moved whole to the next row when it does not fit the row.
    printText(c, kHailStart);
    printText(c, game.career.fullName);
    printText(c, kHailEnd, LineEnd::yes);
    return endProgram(kExitPlayed);
}
