/*
 * Shows the forum with the player's money, holdings and prices, and carries a purchase or sale
 * from the menu key to the finished trade. The first key picks a good from kMarketGoods, the
 * second a direction, and askQuantity then repeats its question until trade accepts or the player
 * gives up. The limits and sums are worked out in trade, which alone changes the career here.
 * Every path but the exit key asks for the forum again, and entering it draws the panel with the
 * new figures.
 */
#include "activities/market.h"

#include <string>

#include "activities/market_goods.h"
#include "activities/market_trade.h"
#include "activities/not_possible.h"
#include "career/game.h"
#include "console/keys.h"
#include "console/line_entry.h"
#include "console/printing.h"
#include "console/title_bar.h"

namespace {

constexpr const char* kForumTitle = "forum romanum";
constexpr const char* kForumItems[] = {
    "          1 - aurum",
    "          2 - argentum",
    "          3 - ebur",
    "          4 - exitus",
};

struct PanelLine {
    const char* label;
    float CareerState::*field;
    bool isPrice; // prices are followed by "HS"
};
constexpr PanelLine kPanel[] = {
    {"sestertii: ", &CareerState::money, false},
    {"possessio auri:   ", &CareerState::goldHeld, false},
    {"possessio argenti:", &CareerState::silverHeld, false},
    {"possessio eboris: ", &CareerState::ivoryHeld, false},
    {"aurum:    ", &CareerState::goldPrice, true},
    {"argentum: ", &CareerState::silverPrice, true},
    {"ebur:     ", &CareerState::ivoryPrice, true},
};
constexpr const char* kCurrency = "HS";

void drawForum(Game& game) {
    Console& c = game.console;
    clearScreen(c);
    showTitleBar(c);
    printAt(c, {5, 11, kForumTitle}, LineEnd::yes);
    moveCursor(c, 7, 1);
    for (const char* item : kForumItems) printText(c, item, LineEnd::yes);
    int row = 5;
    for (const PanelLine& line : kPanel) {
        printAt(c, {row++, 50, line.label});
        if (line.isPrice) {
            printNumber(c, game.career.*line.field);
            printText(c, kCurrency, LineEnd::yes);
        } else {
            printNumber(c, game.career.*line.field, LineEnd::yes);
        }
    }
}

// Asks for a quantity until one is traded or a negative one leaves the question; each
// refusal leaves its notice standing below the question.
void askQuantity(Game& game, const MarketGood& good, TradeDirection direction) {
    Console& c = game.console;
    const TradeQuestion& q = good.question(direction);
    for (;;) {
        printAt(c, {18, 7, q.question}, LineEnd::yes);
        moveCursor(c, 19, 7);
        printNumber(c, game.career.*good.price);
        printText(c, q.afterPrice, LineEnd::yes);
        moveCursor(c, 20, 7);
        const float quantity = enterLineNumber(c, game.sound);
        // A finished trade and a negative quantity both end the question. At a price of 50, buying
        // 4 with 199 in hand is refused and asked again; with 200 it goes through and leaves 0.
        if (trade(game.career, good, direction, quantity) != TradeOutcome::refused) return;
        moveCursor(c, 22, 7);
        showNotPossible(game);
        // Wipes the refused number so that the next one is typed on a blank stretch of row 20.
        printAt(c, {20, 7, std::string(static_cast<std::size_t>(q.blanks), ' ')}, LineEnd::yes);
    }
}

} // namespace

Next enterForum(Game& game) {
    drawForum(game);
    const char choice = keyMenuLoop(game.console, "1234");
    if (choice == '4') return {ScreenId::mainMenu};
    // The exit key has already returned, so keys 1 to 3 become the indexes 0 to 2.
    const MarketGood& good = kMarketGoods[static_cast<std::size_t>(choice - '1')];
    int row = 13;
    for (std::string_view line : good.subMenu) {
        printAt(game.console, {row++, 30, line}, LineEnd::yes);
    }
    switch (keyMenuLoop(game.console, "123")) {
    case '1':
        askQuantity(game, good, TradeDirection::buy);
        break;
    case '2':
        askQuantity(game, good, TradeDirection::sell);
        break;
    default:
        break;
    }
    return {ScreenId::forum};
}
