#include "activities/elections.h"

#include <string>

#include "career/game.h"
#include "career/time.h"
#include "career/tunes.h"
#include "console/keys.h"
#include "console/pauses.h"
#include "console/printing.h"
#include "console/sound.h"
#include "console/title_bar.h"

namespace {

constexpr const char* kHeading = "ambitio";
constexpr const char* kQuestion = "quem magistratum ambire vis ?";
constexpr const char* kOfficeItems[] = {
    "       1 - quaestor",
    "       2 - praetor",
    "       3 - VORTAN",
    "       4 - redi",
};

constexpr const char* kQuaestor = "quaestor";
constexpr const char* kPraetor = "praetor";

constexpr const char* kTooYoung = "nondum aetas convenit !";
constexpr const char* kQuaestorFirst = "prius quaestor creari debes !";
constexpr const char* kPraetorFirst = "prius praetor creari debes !";

constexpr const char* kTooFewVoters = "       homines a quibus creatus es non sufficiunt !";
constexpr const char* kHopeStart = "       spes ";
constexpr const char* kHopeEnd = " vana est.";

constexpr const char* kWon = "       assecutus es !";
constexpr const char* kOfficeStart = "       ";
constexpr const char* kOfficeEnd = " proximi anni es !";
constexpr const char* kAccepted = "       acceptus es plebi.";

constexpr float kAuthorityPerOffice = 5;

// Which office must be held before one may stand.
enum class OrderRule { none, anyOffice, praetor };

struct Office {
    const char* name; // stored as lastOffice when won; nullptr for the top office
    const char* power;
    OrderRule orderRule;
    float minimumAge;
    float minimumMean;
};

constexpr Office kQuaestorship{kQuaestor, "quaestoriae potestatis", OrderRule::none, 31, 22};
constexpr Office kPraetorship{kPraetor, "praetoriae potestatis", OrderRule::anyOffice, 37, 45};
constexpr Office kTopOffice{nullptr, "VORTANaris potestatis", OrderRule::praetor, 43, 70};

void drawElectionScreen(Console& c) {
    clearScreen(c);
    showTitleBar(c);
    printAt(c, {7, 7, kHeading});
    printAt(c, {9, 7, kQuestion});
    moveCursor(c, 12, 1);
    for (const char* item : kOfficeItems) printText(c, item, LineEnd::yes);
}

// The menu stays on the screen; the refusal stands below it.
Next refuse(Game& game, const char* reason) {
    Console& c = game.console;
    moveCursor(c, 17, 7);
    beep(c, game.sound);
    printText(c, reason, LineEnd::yes);
    beep(c, game.sound);
    countPause(c, kNoticePause);
    return {ScreenId::mainMenu};
}

Next loseElection(Game& game, const Office& office) {
    Console& c = game.console;
    clearScreen(c);
    showTitleBar(c);
    printAt(c, {7, 1, kTooFewVoters}, LineEnd::yes);
    printText(c, "", LineEnd::yes);
    printText(c, kHopeStart + std::string(office.power) + kHopeEnd, LineEnd::yes);
    sirenSweep(c, game.sound, kFailureSiren);
    countPause(c, kNoticePause);
    return {ScreenId::mainMenu};
}

Next winElection(Game& game, const Office& office) {
    Console& c = game.console;
    CareerState& career = game.career;
    career.lastOffice = office.name;
    passYear(game);
    raiseAuthority(career, kAuthorityPerOffice);
    clearScreen(c);
    showTitleBar(c);
    printAt(c, {7, 1, kWon}, LineEnd::yes);
    printText(c, kOfficeStart + career.lastOffice + kOfficeEnd, LineEnd::yes);
    printText(c, kAccepted, LineEnd::yes);
    playMusic(c, game.sound, tune::kElected);
    countPause(c, kLongPause);
    return {ScreenId::mainMenu};
}

// The checks run in a fixed order and the first that fails decides: the order of offices,
// then the age, then the mean of the three standings.
Next standFor(Game& game, const Office& office) {
    const CareerState& career = game.career;
    // Only kNoOffice bars the praetorship: a career that never started has no office at all.
    if (office.orderRule == OrderRule::anyOffice && career.lastOffice == kNoOffice)
        return refuse(game, kQuaestorFirst);
    if (office.orderRule == OrderRule::praetor && career.lastOffice != kPraetor)
        return refuse(game, kPraetorFirst);
    if (career.age < office.minimumAge) return refuse(game, kTooYoung);
    const float skills = career.rhetoric + career.philosophy;
    const float standings = skills + career.authority;
    const float mean = standings / 3;
    if (mean < office.minimumMean) return loseElection(game, office);
    // The top office ends the career at once: no year passes, nothing is stored.
    if (office.name == nullptr) return {ScreenId::victory};
    return winElection(game, office);
}

} // namespace

Next enterElections(Game& game) {
    drawElectionScreen(game.console);
    switch (keyMenuLoop(game.console, "1234")) {
    case '1':
        return standFor(game, kQuaestorship);
    case '2':
        return standFor(game, kPraetorship);
    case '3':
        return standFor(game, kTopOffice);
    default:
        return {ScreenId::mainMenu};
    }
}
