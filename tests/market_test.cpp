#include <gtest/gtest.h>

#include <string>

#include "activities/market.h"
#include "console/colours.h"
#include "game_fixture.h"
#include "game_loop.h"

namespace {

// The forum as the main menu leaves it: career colours in force.
struct ForumGame : TestGame {
    ForumGame() {
        applyColour(console(), 7, 1);
        game.career.money = 300000;
        game.career.goldPrice = 750;
        game.career.silverPrice = 500;
        game.career.ivoryPrice = 430;
    }
};

// A text as it stands on a row of its own from column 1.
std::string padded(std::string text) {
    text.resize(kScreenColumns, ' ');
    return text;
}

struct TradeCase {
    const char* name;
    const char* keys; // good, direction, then the typed quantities
    float money, goldHeld, silverHeld, ivoryHeld;
    float moneyAfter, goldAfter, silverAfter, ivoryAfter;
    int notices;
};

// Every case ends back at the forum; a refused quantity is followed by "-1", which leaves.
TEST(Market, TradesAndRefusals) {
    const TradeCase cases[] = {
        {"400 talents of gold at 750 spend all 300000", "11400\r", 300000, 0, 0, 0, 0, 400, 0, 0,
         0},
        {"401 talents of gold are refused", "11401\r-1\r", 300000, 0, 0, 0, 300000, 0, 0, 0, 1},
        {"half a talent of silver costs 250", "210.5\r", 300000, 0, 0, 0, 299750, 0, 0.5f, 0, 0},
        {"selling all the ivory", "3212.5\r", 1000, 0, 0, 12.5f, 6375, 0, 0, 0, 0},
        {"selling more ivory than held", "3213\r-1\r", 1000, 0, 0, 12.5f, 1000, 0, 0, 12.5f, 1},
        {"a negative quantity leaves without a notice", "11-1\r", 300000, 0, 0, 0, 300000, 0, 0, 0,
         0},
        {"a quantity of 0 is a trade that changes nothing", "110\r", 300000, 0, 0, 0, 300000, 0, 0,
         0, 0},
        {"with negative money even 0 is refused", "110\r-1\r", -5, 0, 0, 0, -5, 0, 0, 0, 1},
        {"with negative money sales still work", "122\r", -5, 3, 0, 0, 1495, 1, 0, 0, 0},
        {"a sale whose proceeds overflow is refused", "121E36\r-1\r", 0, 1e36f, 0, 0, 0, 1e36f, 0,
         0, 1},
        {"a sale that would make the money infinite is refused", "221E35\r-1\r", 3e38f, 0, 1e35f, 0,
         3e38f, 0, 1e35f, 0, 1},
        {"a huge purchase is refused", "313E38\r-1\r", 3e38f, 0, 0, 0, 3e38f, 0, 0, 0, 1},
    };
    for (const TradeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ForumGame t;
        CareerState& career = t.game.career;
        career.money = c.money;
        career.goldHeld = c.goldHeld;
        career.silverHeld = c.silverHeld;
        career.ivoryHeld = c.ivoryHeld;
        t.device.typeText(c.keys);
        EXPECT_EQ(enterForum(t.game).screen, ScreenId::forum);
        EXPECT_EQ(t.device.keysLeft(), 0u);
        EXPECT_EQ(career.money, c.moneyAfter);
        EXPECT_EQ(career.goldHeld, c.goldAfter);
        EXPECT_EQ(career.silverHeld, c.silverAfter);
        EXPECT_EQ(career.ivoryHeld, c.ivoryAfter);
        EXPECT_EQ(t.device.bells, c.notices);
        EXPECT_EQ(career.goldPrice, 750);
    }
}

TEST(Market, AHoldingThatWouldOverflowRefusesThePurchase) {
    ForumGame t;
    t.game.career.money = 3e38f;
    t.game.career.goldPrice = 1;
    t.game.career.goldHeld = 3e38f;
    t.device.typeText("111E38\r-1\r");
    enterForum(t.game);
    EXPECT_EQ(t.game.career.money, 3e38f);
    EXPECT_EQ(t.game.career.goldHeld, 3e38f);
    EXPECT_EQ(t.device.bells, 1);
}

struct ClearCase {
    const char* keys;
    const char* question;
    const char* priceLine;
    int blanks;
};

// After a refusal the notice stays at (22, 7), the question is asked again above it and
// only the given blanks clear the entry row: typed text beyond them stays visible.
TEST(Market, ARefusalLeavesItsNoticeAndClearsOnlyItsColumns) {
    const ClearCase cases[] = {
        {"11", "quot talenta aurea ", " 750  HS emere vis ?", 50},
        {"12", "quot talenta aurea", " 750 HS vendere vis ?", 55},
        {"21", "quot talenta argenti", " 500 HS emere vis ?", 70},
        {"22", "quot talenta argenti ", " 500 HS vendere vis ?", 70},
        {"31", "quot dentes magnos eburneos", " 430 HS emere vis ?", 70},
        {"32", "quot dentes magnos eburneos", " 430 HS vendere vis ?", 70},
    };
    // 401 with leading zeros: the echo reaches column 78.
    const std::string typed = std::string(67, '0') + "401";
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.keys);
        ForumGame t;
        t.game.career.money = 0;
        t.device.typeText(std::string(c.keys) + typed + "\r");
        EXPECT_THROW(enterForum(t.game), HeadlessOutOfKeys); // waiting in the second entry
        EXPECT_EQ(t.row(18), padded("      " + std::string(c.question)));
        EXPECT_EQ(t.row(19), padded("      " + std::string(c.priceLine)));
        const std::string entryRow =
            "      ? " + std::string(c.blanks - 2, ' ') + typed.substr(c.blanks - 2) + "  ";
        EXPECT_EQ(t.row(20), entryRow);
        EXPECT_EQ(t.row(22).substr(0, 22), "      non fieri potest");
        const Cell& notice = t.screen().at(22, 7);
        EXPECT_TRUE(notice.blink);
        EXPECT_EQ(notice.foreground, 7);
        EXPECT_EQ(notice.background, 1);
        EXPECT_EQ(t.device.bells, 1);
        EXPECT_EQ(t.game.career.money, 0);
    }
}

TEST(Market, OnlyTheMenuKeysCount) {
    ForumGame t;
    t.device.typeText("5x14F3"); // "4" does nothing in a sub-menu; "3" leaves it
    EXPECT_EQ(enterForum(t.game).screen, ScreenId::forum);
    EXPECT_EQ(t.device.keysLeft(), 0u);
    t.device.typeText("4");
    EXPECT_EQ(enterForum(t.game).screen, ScreenId::mainMenu);
}

TEST(Market, ForumLooksAsLaidOut) {
    ForumGame t;
    t.game.career.money = 299625;
    t.game.career.goldHeld = 0.5f;
    t.game.career.ivoryHeld = 12.25f;
    t.game.career.silverPrice = 1400;
    t.game.career.ivoryPrice = 15;
    t.device.typeText("2");
    EXPECT_THROW(enterForum(t.game), HeadlessOutOfKeys); // in the silver sub-menu
    expectGoldenScreen(t.text(), "market_forum.txt");
}

TEST(Market, ARefusedGoldPurchaseLooksAsLaidOut) {
    ForumGame t;
    t.device.typeText("11" + std::string(60, '0') + "401\r");
    EXPECT_THROW(enterForum(t.game), HeadlessOutOfKeys);
    expectGoldenScreen(t.text(), "market_refused_purchase.txt");
}

// The activities hang in the screen table: from the menu to each and back.
TEST(Market, TheMainMenuLeadsToTheActivitiesAndBack) {
    ForumGame t;
    t.game.career.age = 20;
    t.game.career.rhetoric = 20;
    t.device.typeText("1111\r4"); // one talent of gold
    t.device.typeText("2i");      // a year of rhetoric
    t.device.typeText("61x");     // two years as advocate
    t.device.typeText("fi");
    EXPECT_EQ(runGame(t.game, {ScreenId::mainMenu}), 0);
    EXPECT_EQ(t.game.career.goldHeld, 1);
    EXPECT_EQ(t.game.career.rhetoric, 25);
    EXPECT_EQ(t.game.career.age, 23);
    EXPECT_GT(t.game.career.authority, 0);
}

} // namespace
