/*
 * Lets the player build an order of gladiators and animals, then either drops it or pays for it
 * and lets the spectators judge. One loop redraws the order and waits for a key; adding or
 * removing heads changes a count at once but leaves its cost in pendingAdd or pendingRemove, and
 * the next redraw moves that into orderTotal. The order lives in game.gamesOrder, shared by these
 * steps and by judgeShow. Money is touched only when the games are held, so the total must be
 * booked before that key is read.
 */
#include "activities/games.h"

#include <cmath>

#include "activities/games_verdict.h"
#include "career/game.h"
#include "career/tunes.h"
#include "console/colours.h"
#include "console/keys.h"
#include "console/line_entry.h"
#include "console/pauses.h"
#include "console/printing.h"
#include "console/sound.h"
#include "console/title_bar.h"

namespace {

constexpr const char* kOrganiser = " Durire Razivoruzedov, ludorum apparator";
constexpr const char* kGladiatorLine = " 1 - gladiatores                         gladiatores: ";
// Each kind line ends at column 60, so every count starts at column 61.
constexpr const char* kAnimalLines[] = {
    "       2 - leones                              leones:      ",
    "       3 - ursi                                ursi:        ",
    "       4 - ursi ludani                         ursi ludani: ",
    "       5 - elephanti                           elephanti:   ",
    "       6 - circenses edere",
    "       7 - emptionem praecidere",
};
constexpr const char* kTotalLabel = "      HS : ";
constexpr int kCountColumn = 61;

constexpr const char* kNotPossible = "non fieri potest !";
constexpr const char* kBoxLines[] = {
    "*                                          *",
    "* plane deliras !!! abi in malam crucem !  *",
    "*                                          *",
};
constexpr const char* kPreparing = "ludos apparas ";
constexpr const char* kPreparingEnd = "HS ...";
constexpr const char* kApplause = "spectatores laeti applaudunt !";
constexpr const char* kJeers = "... spectatores autem ludos tuos ridiculos putant.";

// The seconds the games last before the verdict; a key ends them early.
constexpr float kGamesSeconds = 4;

// What sets one kind apart, so that a single menu and one pair of add and remove routines serve
// all four. The count is a pointer to a member, applied to the current order.
struct Kind {
    float GamesOrder::*count;
    float price; // HS a head
    const char* menuLines[3];
    const char* addQuestion;
    const char* removeLines[2];
};

constexpr Kind kGladiators{
    &GamesOrder::gladiatorCount,
    500,
    {"1 - plures gladiatores", "2 - minores de numero gladiatores", "3 - redi"},
    "quot gladiatores addere vis ?",
    {"Quot gladiatores tua sententia de", "de numero gladiatorum eximi debent ?"}};
constexpr Kind kLions{&GamesOrder::lionCount,
                      300,
                      {"1 - plures leones", "2 - minores de numero leonnes", "3 - redi"},
                      "quot leones addere vis ?",
                      {"quot leones tua sententia", "de numero leonum eximi debent ?"}};
constexpr Kind kBears{&GamesOrder::bearCount,
                      320,
                      {"1 - plures ursi", "2 - minores de numero ursi", "3 - redi"},
                      "quot ursi addere vis ?",
                      {"quot ursi tua sententia", "de numero ursorum eximi debent ?"}};
constexpr Kind kElephants{
    &GamesOrder::elephantCount,
    600,
    {"1 - plures elephanti", "2 - minores de numero elephanti", "3 - redi"},
    "quot elephanti addere vis ?",
    {"quot elephanti tua sententia", "de numero elephantorum eximi debent ?"}};

// Each count with the blanks that wipe a longer number printed there before.
struct CountPlace {
    float GamesOrder::*count;
    int blanks;
};
// The order must follow the labels on the screen, since redrawOrder counts rows up from 8:
// gladiators on 8, lions on 9, and so on to elephants on 12.
constexpr CountPlace kCountPlaces[] = {
    {&GamesOrder::gladiatorCount, 13}, {&GamesOrder::lionCount, 11},
    {&GamesOrder::bearCount, 12},      {&GamesOrder::fourthKindCount, 10},
    {&GamesOrder::elephantCount, 12},
};

void printBlanks(Console& c, int row, int column, int count, LineEnd lineEnd = LineEnd::no) {
    printAt(c, {row, column, std::string(count, ' ')}, lineEnd);
}

void drawGamesScreen(Game& game) {
    Console& c = game.console;
    clearScreen(c); // in whatever colours are set: after the rude box they still blink
    showTitleBar(c);
    printAt(c, {5, 7, kOrganiser}, LineEnd::yes);
    printAt(c, {8, 7, kGladiatorLine}, LineEnd::yes);
    moveCursor(c, 9, 1);
    for (const char* line : kAnimalLines) printText(c, line, LineEnd::yes);
    printAt(c, {16, 48, kTotalLabel}, LineEnd::yes);
}

// Clears sub-menus, questions and notices, books the last change into the total and shows
// the order.
void redrawOrder(Game& game) {
    Console& c = game.console;
    GamesOrder& o = game.gamesOrder;
    // Rows 17 to 19 hold the sub-menu and the refusal notice, rows 20 to 22 the question and the
    // typed number.
    for (int row = 17; row <= 19; ++row) printBlanks(c, row, 7, 70);
    for (int row = 20; row <= 22; ++row) printBlanks(c, row, 38, 40);
    // Ten gladiators leave 5000 in pendingAdd, so a total of 3000 becomes 8000 here.
    o.orderTotal = o.orderTotal + o.pendingAdd;
    o.orderTotal = o.orderTotal - o.pendingRemove;
    int row = 8;
    for (const CountPlace& place : kCountPlaces) {
        moveCursor(c, row++, kCountColumn);
        printNumber(c, o.*place.count);
        printText(c, std::string(place.blanks, ' '), LineEnd::yes);
    }
    moveCursor(c, 16, kCountColumn);
    printNumber(c, o.orderTotal);
    printText(c, std::string(10, ' '), LineEnd::yes);
    // Without this the next redraw would book the same change again, for instance after the fourth
    // kind's box, which sets neither amount.
    o.pendingAdd = 0;
    o.pendingRemove = 0;
}

// Leaves the order as it was. The pause gives time to read the notice, because the next
// redrawOrder wipes row 18.
void refuse(Game& game) {
    Console& c = game.console;
    beep(c, game.sound);
    beep(c, game.sound);
    applyColour(c, kWarningColours);
    printAt(c, {18, 50, kNotPossible}, LineEnd::yes);
    countPause(c, kNoticePause);
    applyColour(c, kCareerColours);
}

// A count that would overflow the total, or a total that would, is refused like a negative
// one: an infinite total turns into NaN at the next removal, and NaN passes every money test.
void addHeads(Game& game, const Kind& kind) {
    Console& c = game.console;
    GamesOrder& o = game.gamesOrder;
    printAt(c, {20, 38, kind.addQuestion}, LineEnd::yes);
    moveCursor(c, 21, 38);
    const float heads = enterLineNumber(c, game.sound);
    float& count = o.*kind.count;
    const float cost = heads * kind.price;
    const float newCount = count + heads;
    const float newTotal = o.orderTotal + cost;
    if (heads < 0 || !std::isfinite(cost) || !std::isfinite(newCount) || !std::isfinite(newTotal))
        return refuse(game);
    // Count and cost change together or not at all: the refusal above returns before either is
    // stored. Twelve lions, for example, add 12 to the count and leave 3600 to be booked.
    o.pendingAdd = cost;
    count = newCount;
}

void removeHeads(Game& game, const Kind& kind) {
    Console& c = game.console;
    GamesOrder& o = game.gamesOrder;
    printAt(c, {20, 38, kind.removeLines[0]}, LineEnd::yes);
    printAt(c, {21, 38, kind.removeLines[1]}, LineEnd::yes);
    moveCursor(c, 22, 38);
    const float heads = enterLineNumber(c, game.sound);
    float& count = o.*kind.count;
    // Taking out exactly the whole count is allowed and leaves 0; a larger number would push the
    // count below zero.
    if (heads < 0 || heads > count) return refuse(game);
    o.pendingRemove = heads * kind.price;
    count = count - heads;
}

// Shows the kind's three lines under the order. Key 3 leaves both pending amounts at zero, so the
// redraw that follows keeps the total.
void orderKind(Game& game, const Kind& kind) {
    Console& c = game.console;
    for (int i = 0; i < 3; ++i) printAt(c, {17 + i, 7, kind.menuLines[i]}, LineEnd::yes);
    switch (keyMenuLoop(c, "123")) {
    case '1':
        return addHeads(game, kind);
    case '2':
        return removeHeads(game, kind);
    default:
        return;
    }
}

// Changes nothing in the order. The box covers part of the labels on rows 10 to 12, so the caller
// must draw the whole screen again; redrawOrder alone prints only the counts.
void showFourthKindBox(Game& game) {
    Console& c = game.console;
    beep(c, game.sound);
    moveCursor(c, 10, 15);
    applyColour(c, kWarningColours);
    for (int i = 0; i < 3; ++i) printAt(c, {10 + i, 15, kBoxLines[i]}, LineEnd::yes);
    for (int i = 0; i < 4; ++i) beep(c, game.sound);
    countPause(c, kLongPause);
}

// The pending amounts are already zero here, because redrawOrder runs before each key is read.
// What happens to showScore and authorityGain is left to the caller.
void clearOrder(GamesOrder& o) {
    o.bearCount = 0;
    o.lionCount = 0;
    o.elephantCount = 0;
    o.gladiatorCount = 0;
    o.orderTotal = 0;
}

// Costs nothing and takes no time. showScore is left alone, so a score kept from a jeered show
// outlives a cancelled order.
Next cancelOrder(Game& game) {
    clearOrder(game.gamesOrder);
    game.gamesOrder.authorityGain = 0;
    return {ScreenId::mainMenu};
}

Next holdGames(Game& game) {
    Console& c = game.console;
    CareerState& career = game.career;
    GamesOrder& o = game.gamesOrder;
    clearScreen(c);
    showTitleBar(c);
    // The price is taken before the verdict, so a jeered show costs as much as an applauded one.
    career.money = career.money - o.orderTotal;
    printAt(c, {7, 7, kPreparing});
    printNumber(c, o.orderTotal);
    printText(c, kPreparingEnd, LineEnd::yes);
    playMusic(c, game.sound, tune::kGames);
    sleepOrKey(c, kGamesSeconds);

    // judgeShow reads the counts and writes showScore and authorityGain into the order, so it has
    // to run before clearOrder, and the gain must be used before it is reset.
    if (judgeShow(o) == Verdict::applause) {
        raiseAuthority(career, o.authorityGain);
        playMusic(c, game.sound, tune::kApplause);
        printAt(c, {10, 7, kApplause}, LineEnd::yes);
        countPause(c, kLongPause);
        clearOrder(o);
        o.showScore = 0;
        o.authorityGain = 0;
    } else {
        // The score of a jeered show is kept for the next one.
        printAt(c, {10, 7, kJeers}, LineEnd::yes);
        sirenSweep(c, game.sound, kFailureSiren);
        countPause(c, kLongPause);
        clearOrder(o);
    }
    // A quarter passes, but without a tick: the prices stay where they are.
    career.age = career.age + 0.25f;
    return {ScreenId::mainMenu};
}

} // namespace

// Stays in the loop until the games are held or the order is cancelled.
Next enterGames(Game& game) {
    drawGamesScreen(game);
    for (;;) {
        // Nothing changes the screen between polls, so redrawing once and then waiting for
        // one of the screen's keys shows the same as redrawing before every poll.
        redrawOrder(game);
        switch (keyMenuLoop(game.console, "1234567")) {
        case '1':
            orderKind(game, kGladiators);
            break;
        case '2':
            orderKind(game, kLions);
            break;
        case '3':
            orderKind(game, kBears);
            break;
        case '4':
            showFourthKindBox(game);
            drawGamesScreen(game);
            break;
        case '5':
            orderKind(game, kElephants);
            break;
        case '6':
            // A total equal to the money passes and leaves 0. A refusal keeps the order, so heads
            // can be taken out and the key tried again.
            if (game.gamesOrder.orderTotal > game.career.money) {
                refuse(game);
                break;
            }
            return holdGames(game);
        default:
            return cancelOrder(game);
        }
    }
}
