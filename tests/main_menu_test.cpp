/*
 * Plays the main menu and the quit dialog on a headless game and checks the screen each one leads
 * to, the career's values and the drawn cells. Some tests call one screen function and look at the
 * Next it returns; others give runGame a first screen, and it goes from screen to screen until the
 * dialog's "i" ends it with 0. Keys are typed ahead of the call, because a key read that finds
 * none throws HeadlessOutOfKeys.
 */
#include <gtest/gtest.h>

#include "career/main_menu.h"
#include "game_fixture.h"
#include "game_loop.h"

namespace {

// The screen after the main menu has been drawn: the next key read finds none.
void drawMenuOnly(TestGame& t) {
    EXPECT_THROW(enterMainMenu(t.game), HeadlessOutOfKeys);
}

TEST(MainMenu, LooksAsLaidOut) {
    TestGame t;
    t.game.career.fullName = "Gaius Varius";
    t.game.career.age = 16;
    drawMenuOnly(t);
    expectGoldenScreen(t.text(), "main_menu.txt");
    // The golden file is compared with text alone, so the colours are checked cell by cell: 1 on 7
    // at the top left, the reverse below it, and the background reaching the last cell, (25, 80).
    EXPECT_EQ(t.screen().at(1, 1).background, 7);
    EXPECT_EQ(t.screen().at(1, 1).foreground, 1);
    EXPECT_EQ(t.screen().at(7, 11).foreground, 7);
    EXPECT_EQ(t.screen().at(7, 11).background, 1);
    EXPECT_EQ(t.screen().at(25, 80).background, 1);
}

TEST(MainMenu, MonochromeShowsGreyOnBlackUnderAReverseBar) {
    TestGame t;
    t.console().colourDisplay = false;
    drawMenuOnly(t);
    EXPECT_EQ(t.screen().at(1, 40).foreground, 0);
    EXPECT_EQ(t.screen().at(1, 40).background, 7);
    EXPECT_EQ(t.screen().at(7, 11).foreground, 7);
    EXPECT_EQ(t.screen().at(7, 11).background, 0);
}

TEST(MainMenu, ALongNameContinuesFromTheNextRow) {
    TestGame t;
    t.game.career.fullName = std::string(32, 'N');
    drawMenuOnly(t);
    // Columns 50 to 80 hold 31 characters, one too few for this name, so the whole name moves to
    // row 6 and none of it stays behind.
    EXPECT_EQ(t.row(5).substr(49), std::string(31, ' '));
    EXPECT_EQ(t.row(6).substr(0, 32), std::string(32, 'N'));
}

TEST(MainMenu, TheCareerStartsAtSixteenWithPricesDriftedOnce) {
    TestGame t;
    // Rigged dice make the drifted prices exact. In the typed keys, "f" leaves the menu and "i"
    // ends the run.
    t.dice.rig({5, 2, 1, 3, 6});
    t.device.typeText("fi");
    EXPECT_EQ(runGame(t.game, {ScreenId::startCareer}), 0);
    const CareerState& c = t.game.career;
    EXPECT_EQ(c.age, 16);
    EXPECT_EQ(c.money, 300000);
    EXPECT_EQ(c.goldPrice, 780);
    EXPECT_EQ(c.silverPrice, 455);
    EXPECT_EQ(c.ivoryPrice, 430);
    EXPECT_EQ(c.lastOffice, "nullum");
}

TEST(MainMenu, AgeTestIsStrictAtFifty) {
    struct AgeCase {
        float age;
        ScreenId next;
    };
    // 50 itself still plays on, so "f" reaches the dialog; a quarter of a year more is death.
    for (AgeCase c : {AgeCase{50, ScreenId::quitDialog}, AgeCase{50.25f, ScreenId::death}}) {
        TestGame t;
        t.game.career.age = c.age;
        t.device.typeText("f");
        EXPECT_EQ(enterMainMenu(t.game).screen, c.next) << c.age;
    }
}

TEST(MainMenu, LeisurePassesTimeBeforeTheNextAgeTest) {
    TestGame t;
    t.game.career.age = 49.5f;
    t.device.typeText("9");
    EXPECT_EQ(enterMainMenu(t.game).screen, ScreenId::mainMenu);
    EXPECT_EQ(t.game.career.age, 50.5f);
    // No key is left here, so the age test must come before the menu's first key read, which would
    // throw. "9" added a whole year to 49.5, but that same visit still returned the menu.
    EXPECT_EQ(enterMainMenu(t.game).screen, ScreenId::death);

    TestGame u;
    u.game.career.age = 50;
    u.device.typeText("8");
    EXPECT_EQ(enterMainMenu(u.game).screen, ScreenId::mainMenu);
    // "8" adds a quarter of a year, which a float holds exactly, so equality is a fair test.
    EXPECT_EQ(u.game.career.age, 50.25f);
    EXPECT_EQ(enterMainMenu(u.game).screen, ScreenId::death);
}

TEST(MainMenu, KeysLeadWhereTheMenuSays) {
    struct KeyCase {
        const char* key;
        Next next;
    };
    const KeyCase cases[] = {
        {"1", {ScreenId::forum}},
        {"2", studyOffer(StudySkill::rhetoric)},
        {"3", studyOffer(StudySkill::philosophy)},
        {"4", {ScreenId::games}},
        {"5", {ScreenId::elections}},
        {"6", {ScreenId::professions}},
        {"7", statusScreen(ColoursFirst::no)},
        {"f", {ScreenId::quitDialog}},
    };
    for (const KeyCase& c : cases) {
        TestGame t;
        // The capital is skipped, or every case would end at the quit dialog.
        t.device.typeText("F");
        t.device.typeText(c.key);
        EXPECT_EQ(enterMainMenu(t.game), c.next) << c.key;
        EXPECT_EQ(t.game.career.age, 0) << "only leisure passes time";
    }
}

TEST(QuitDialog, AsksWithABeepAndOnlyLowerCaseAnswers) {
    TestGame t;
    // "I" and "N" are passed over without another beep, and "n" answers.
    t.device.typeText("INn");
    EXPECT_EQ(quitDialog(t.game).screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.bells, 1);
    EXPECT_EQ(t.row(5).substr(6, 24), "VORTANem reapse finire ?");
    EXPECT_EQ(t.row(6).substr(6, 5), "(i/n)");
    EXPECT_EQ(t.screen().at(5, 7).background, 0);
}

TEST(QuitDialog, NoRedrawsTheWholeMenuAndIEndsWithTheFarewell) {
    TestGame t;
    t.game.career.age = 16;
    // "f" asks, "n" returns to the menu, "f" asks again and "i" ends: two questions, two bells.
    t.device.typeText("fnfi");
    EXPECT_EQ(runGame(t.game, {ScreenId::mainMenu}), 0);
    EXPECT_EQ(t.row(1), "VORTANem finisti...   Ave !" + std::string(53, ' '));
    for (int r = 2; r <= 25; ++r) EXPECT_EQ(t.row(r), std::string(80, ' '));
    EXPECT_EQ(t.screen().at(1, 1).foreground, 7);
    EXPECT_EQ(t.screen().at(1, 1).background, 0);
    EXPECT_EQ(t.device.bells, 2);
}

// The quit dialog's bell rings out before the program ends, also when its "i" was typed
// ahead: a program that ended at once would cut the bell that is still sounding to nothing.
TEST(QuitDialog, TheBellRingsOutBeforeTheProgramEnds) {
    HeadlessDevice device;
    HeadlessToneOutput tones{device, ToneHearing::heard};
    HeadlessFileSystem files;
    ScriptedDice dice{device};
    Game game{device, tones, files, dice};
    game.career.age = 16;
    device.typeText("fi");
    EXPECT_EQ(runGame(game, {ScreenId::mainMenu}), 0);
    ASSERT_FALSE(tones.sounded().empty());
    const SoundedTone& bell = tones.sounded().front();
    EXPECT_EQ(bell.tone, kBellTone);
    // The device's clock must have passed the bell's start plus its length in tone units; later is
    // fine.
    EXPECT_GE(device.nowMicros(), bell.startMicros + kBellTone.units * kToneUnitMicros);
}

} // namespace
