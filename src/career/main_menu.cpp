/*
 * Opens a career, offers its main menu and confirms quitting. Functions here return the next
 * screen as a value instead of calling it, so a choice takes effect once the caller runs that
 * value. Age and prices live in game.career, and time passed here shows at the next menu entry,
 * which tests the age before it draws anything.
 */
#include "career/main_menu.h"

#include "career/game.h"
#include "career/time.h"
#include "console/colours.h"
#include "console/exit_status.h"
#include "console/keys.h"
#include "console/printing.h"
#include "console/sound.h"
#include "console/title_bar.h"

namespace {

constexpr float kDeathAge = 50;

constexpr const char* kMenuHeading = "electio";
constexpr const char* kMenuItems[] = {
    "          1 - forum",
    "          2 - eruditio rhetorica",
    "          3 - eruditio philosophia",
    "          4 - circenses edere",
    "          5 - ambitio",
    "          6 - munus exercere",
    "          7 - prospectus",
    "          8 - tres menses otii",
    "          9 - otium annuum",
    "          F - VORTANem finire",
};
constexpr const char* kAgeLabel = "aetas: ";

constexpr const char* kQuitQuestion = "VORTANem reapse finire ?";
constexpr const char* kFarewell = "VORTANem finisti...   Ave !";

void drawMainMenu(Game& game) {
    Console& c = game.console;
    applyColour(c, kCareerColours);
    clearScreen(c);
    showTitleBar(c);
    printAt(c, {5, 11, kMenuHeading}, LineEnd::yes);
    moveCursor(c, 7, 1);
    for (const char* item : kMenuItems) printText(c, item, LineEnd::yes);
    printAt(c, {5, 50, game.career.fullName}, LineEnd::yes);
    printAt(c, {7, 50, kAgeLabel});
    printNumber(c, game.career.age, LineEnd::yes);
}

} // namespace

Next startCareer(Game& game) {
    CareerState& career = game.career;
    career.money = 300000;
    career.goldPrice = 750;
    career.silverPrice = 500;
    career.ivoryPrice = 430;
    // One quarter short of 16: the quarterTick below adds 0.25, so the first menu shows 16, and
    // the opening prices have had one chance to drift.
    career.age = 15.75f;
    career.lastOffice = kNoOffice;
    quarterTick(game);
    return {ScreenId::mainMenu};
}

Next enterMainMenu(Game& game) {
    // Strictly greater, and tested only on entry: at 50 the menu still opens, at 50.25 the career
    // ends. A year begun at 49.75 runs all four ticks to 50.75 before death is shown.
    if (game.career.age > kDeathAge) return {ScreenId::death};
    drawMainMenu(game);
    switch (keyMenuLoop(game.console, "123456789f")) {
    case '1':
        return {ScreenId::forum};
    case '2':
        return studyOffer(StudySkill::rhetoric);
    case '3':
        return studyOffer(StudySkill::philosophy);
    case '4':
        return {ScreenId::games};
    case '5':
        return {ScreenId::elections};
    case '6':
        return {ScreenId::professions};
    case '7':
        return statusScreen(ColoursFirst::no);
    case '8':
        quarterTick(game);
        // Entering the menu afresh repeats the age test and redraws the new age.
        return {ScreenId::mainMenu};
    case '9':
        passYear(game);
        return {ScreenId::mainMenu};
    default:
        return {ScreenId::quitDialog};
    }
}

Next quitDialog(Game& game) {
    Console& c = game.console;
    beep(c, game.sound);
    applyColour(c, kPlainColours);
    clearScreen(c);
    printAt(c, {5, 7, kQuitQuestion}, LineEnd::yes);
    printAt(c, {6, 7, kYesNoHint}, LineEnd::yes);
    // Going back needs no repainting here: enterMainMenu sets the career colours again over the
    // plain ones.
    if (keyMenuLoop(c, kYesNoKeys) == 'n') return {ScreenId::mainMenu};
    clearScreen(c);
    printAt(c, {1, 1, kFarewell}, LineEnd::yes);
    return endProgram(kExitPlayed);
}
