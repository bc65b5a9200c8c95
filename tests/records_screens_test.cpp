// The status screen and the about pages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/colours.h"
#include "console/keys.h"
#include "game_loop.h"
#include "records/about.h"
#include "records/saved_game.h"
#include "records/status_screen.h"
#include "records_support.h"

namespace {

// The screens are run on a TestGame whose keys are typed in advance, and the tests then look at
// the text, the colours and the screen chosen next. A screen that wants a key when none is left
// ends in HeadlessOutOfKeys, which several tests expect on purpose, so that they can examine the
// finished picture while it waits. Where more than one picture is needed, the whenOutOfKeys hook
// records each page and then types the key that turns it.
CareerState someCareer() {
    CareerState c;
    c.rhetoric = 20;
    c.philosophy = 99.999f;
    c.authority = 0.5f;
    c.money = -20000;
    c.goldHeld = 10;
    c.silverHeld = 1234567;
    c.ivoryHeld = 0.25f;
    c.lastOffice = "praetor";
    return c;
}

TEST(StatusScreen, LooksAsLaidOutWithTheOfficeInRed) {
    TestGame t;
    t.game.career = someCareer();
    EXPECT_THROW(showStatusScreen(t.game, ColoursFirst::yes), HeadlessOutOfKeys);
    expectGoldenScreen(t.text(), "records_status_screen.txt");
    // The label "ultimum munus:" fills columns 50 to 63 and a space follows, so column 65 is the
    // first letter of the office. The later check of the console's foreground shows that the red
    // does not last beyond it.
    EXPECT_EQ(t.screen().at(16, 65).foreground, 4);
    EXPECT_EQ(t.screen().at(16, 65).background, 1);
    EXPECT_EQ(t.screen().at(7, 50).foreground, 7);
    EXPECT_EQ(t.console().foreground, 7);
    EXPECT_EQ(t.screen().cursorRow, 13);
    EXPECT_EQ(t.screen().cursorColumn, 7);
}

TEST(StatusScreen, BeforeTheCareerEveryValueIsZeroAndNoOfficeFollows) {
    TestGame t;
    EXPECT_THROW(showStatusScreen(t.game, ColoursFirst::yes), HeadlessOutOfKeys);
    EXPECT_EQ(t.row(7).substr(49, 20), "rhetorica:     0 %  ");
    EXPECT_EQ(t.row(11).substr(49, 14), "sestertii:  0 ");
    // The label's 14 characters and 17 spaces fill the row from column 50 to 80, so any leftover
    // office text would fail.
    EXPECT_EQ(t.row(16).substr(49), "ultimum munus:" + std::string(17, ' '));
}

TEST(StatusScreen, SetsItsColoursFirstOnlyWhenAsked) {
    struct Case {
        ColoursFirst coloursFirst;
        int background; // of the cleared screen under the title bar
    };
    for (Case c : {Case{ColoursFirst::yes, 1}, Case{ColoursFirst::no, 0}}) {
        TestGame t;
        // The background starts at 0, unlike the screen's own 1, so the cleared bottom row tells
        // whether the colours were set before or after clearing.
        applyColour(t.console(), 9, 0);
        EXPECT_THROW(showStatusScreen(t.game, c.coloursFirst), HeadlessOutOfKeys);
        EXPECT_EQ(t.screen().at(25, 1).background, c.background);
        EXPECT_EQ(t.screen().at(5, 7).background, 1); // printed after the title bar: 7 on 1
    }
}

TEST(StatusScreen, ItsFourKeysChooseAndOthersAreIgnored) {
    struct Case {
        const char* key;
        ScreenId next;
    };
    const Case cases[] = {{"1", ScreenId::loadGame},
                          {"2", ScreenId::saveGame},
                          {"3", ScreenId::aboutPages},
                          {"4", ScreenId::mainMenu}};
    for (const Case& c : cases) {
        TestGame t;
        // The five ignored keys are queued ahead of the valid one. If one of them were taken as a
        // choice, the screen would return early and leave keys behind, which the keysLeft check
        // catches.
        for (const std::string& ignored : {std::string("5"), std::string("9"), std::string("x"),
                                           key::extended(key::scan::kF1), std::string("\r")})
            t.device.typeKey(ignored);
        t.device.typeText(c.key);
        EXPECT_EQ(showStatusScreen(t.game, ColoursFirst::no).screen, c.next) << c.key;
        EXPECT_EQ(t.device.keysLeft(), 0u);
    }
}

TEST(AboutPages, ThreePagesInTheirLayoutThenTheStatusScreen) {
    TestGame t;
    std::vector<std::string> pages;
    // The page is recorded before its key is typed, as the key replaces it. Escape turns the first
    // page and F1 the other two, so keys that are no plain characters count as well.
    t.device.whenOutOfKeys = [&] {
        pages.push_back(t.text());
        t.device.typeKey(pages.size() == 1 ? std::string(1, key::kEscape)
                                           : key::extended(key::scan::kF1));
    };
    EXPECT_EQ(showAboutPages(t.game), statusScreen(ColoursFirst::no));
    // Stops the test here if a page is lacking, because the indexing below needs all three.
    ASSERT_EQ(pages.size(), 3u);
    expectGoldenScreen(pages[0], "records_about_1.txt");
    expectGoldenScreen(pages[1], "records_about_2.txt");
    expectGoldenScreen(pages[2], "records_about_3.txt");
}

TEST(AboutPages, KeysTypedAheadTurnEveryPage) {
    TestGame t;
    t.device.typeText("abc");
    EXPECT_EQ(showAboutPages(t.game).screen, ScreenId::statusScreen);
    EXPECT_EQ(t.row(23).substr(6, 16), "preme RETURNum !");
}

TEST(StatusScreen, LeadsFromTheMainMenuToSaveLoadAndTheAboutPagesAndBack) {
    TestGame t;
    t.files.files["alter.vrt"] = savedLine(30, 999);
    t.game.career.age = 20;
    t.game.career.money = 4321;
    // The line is taken before the run, since the load at the end replaces this career.
    const std::string savedNow = savedGameLine(t.game.career);
    // In each group 7 opens the status screen from the main menu, and the digit after it chooses
    // there. The save has to come before the load, or ludus.vrt would hold the career of
    // alter.vrt, with money 999 instead of 4321.
    t.device.typeText("72ludus\r");   // save, back at the main menu
    t.device.typeText("73xyz4");      // the three about pages, then the main menu
    t.device.typeText("71alter\rfi"); // load another career, then quit
    EXPECT_EQ(runGame(t.game, {ScreenId::mainMenu}), 0);
    EXPECT_EQ(t.files.files["ludus.vrt"], savedNow);
    EXPECT_EQ(t.game.career.money, 999);
    EXPECT_EQ(t.game.career.age, 30);
    EXPECT_EQ(t.device.bells, 1); // the quit dialog's
}

} // namespace
