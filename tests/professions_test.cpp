/*
 * Plays the choice of a profession from scripted keys and dice, then checks the career, the rows
 * left on the screen and the screen that comes next. A stint takes two years, so its dice must be
 * rigged for eight quarters first and for the income last. A refusal or the exit leaves the
 * career's age as it was. The rows can still be read after the return because the main menu is
 * only named as the next screen, not drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "activities/professions.h"
#include "console/colours.h"
#include "game_fixture.h"

namespace {

// Eight quarters in which no price moves, then the die of the random part.
void rigTwoQuietYears(TestGame& t, int incomeDie) {
    // Three dice go to each quarter, so with the income die a stint uses 8 * 3 + 1 = 25 throws, in
    // this order.
    for (int quarter = 0; quarter < 8; ++quarter) t.dice.rig({4, 4, 6});
    t.dice.rig({incomeDie});
}

// The start of a row, as long as the expected text.
std::string rowStart(const TestGame& t, int row, std::string_view expected) {
    return t.row(row).substr(0, expected.size());
}

// One stint: the key pressed and the state before it, then the authority, the income and the two
// result lines expected.
struct StintCase {
    const char* name;
    // Also decides which skill the test sets: rhetoric for "1", philosophy for the other.
    const char* key;
    float skill, authority;
    int die;
    // The authority is the total after the stint, but the income is only the change in money.
    float authorityAfter, income;
    const char* authorityLine;
    const char* incomeLine;
};

TEST(Professions, TwoYearsOfWork) {
    // The expected values follow simple sums. Authority grows by a tenth of the skill, up to 100:
    // 95 + 10 stays at 100. An advocate earns 500 * skill - 100 * die, so skill 50 and die 1 give
    // 25000 - 100 = 24900, and skill 1 with die 10 gives 500 - 1000 = -500. An author earns 485 *
    // skill + 100 * die, so skill 1 and die 10 give 485 + 1000 = 1485. A low die is thus good for
    // the advocate and bad for the author.
    const StintCase cases[] = {
        {"advocate 50, best luck", "1", 50, 0, 1, 5, 24900, "      nunc auctoritas tua est:  5 %.",
         "      praeterea  24900  HS tibi fecisti."},
        {"advocate 50, worst luck", "1", 50, 0, 10, 5, 24000,
         "      nunc auctoritas tua est:  5 %.", "      praeterea  24000  HS tibi fecisti."},
        {"author 99.999 counts as 100, least luck", "2", 99.999f, 0, 1, 10, 48600,
         "      nunc auctoritas tua est:  10 %.", "      praeterea  48600  HS tibi fecisti."},
        {"author 99.999, best luck", "2", 99.999f, 20, 10, 30, 49500,
         "      nunc auctoritas tua est:  30 %.", "      praeterea  49500  HS tibi fecisti."},
        {"authority is capped at 100", "1", 99.999f, 95, 3, 100, 49700,
         "      nunc auctoritas tua est:  100 %.", "      praeterea  49700  HS tibi fecisti."},
        {"skill 1 is enough", "1", 1, 0, 1, 0.1f, 400, "      nunc auctoritas tua est:  .1 %.",
         "      praeterea  400  HS tibi fecisti."},
        {"a poor advocate loses money", "1", 1, 0, 10, 0.1f, -500,
         "      nunc auctoritas tua est:  .1 %.", "      praeterea -500  HS tibi fecisti."},
        {"author with skill 1", "2", 1, 0, 10, 0.1f, 1485, "      nunc auctoritas tua est:  .1 %.",
         "      praeterea  1485  HS tibi fecisti."},
    };
    for (const StintCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        applyColour(t.console(), 7, 1);
        CareerState& career = t.game.career;
        career.money = 1000;
        career.age = 49;
        career.goldPrice = 750;
        (c.key[0] == '1' ? career.rhetoric : career.philosophy) = c.skill;
        career.authority = c.authority;
        rigTwoQuietYears(t, c.die);
        // The first key chooses the profession; the "x" answers the prompt to go on after the
        // result.
        t.device.typeText(std::string(c.key) + "x");
        EXPECT_EQ(chooseProfession(t.game).screen, ScreenId::mainMenu);
        EXPECT_EQ(t.device.keysLeft(), 0u);
        // No die left over shows that all eight quarters passed and the income was thrown once.
        EXPECT_EQ(t.dice.left(), 0u);
        // Compared exactly: a skill of 99.999 taken as it is would add 9.9999, not 10.
        EXPECT_EQ(career.authority, c.authorityAfter);
        EXPECT_EQ(career.money, 1000 + c.income);
        EXPECT_EQ(career.age, 51); // past 50: the menu entry decides, not the stint
        EXPECT_EQ(career.goldPrice, 750);
        EXPECT_EQ(rowStart(t, 7, c.authorityLine), c.authorityLine);
        EXPECT_EQ(rowStart(t, 8, c.incomeLine), c.incomeLine);
        EXPECT_EQ(t.row(23).substr(6, 16), "preme RETURNum !");
    }
}

TEST(Professions, AnAuthorsResultLooksAsLaidOut) {
    TestGame t;
    applyColour(t.console(), 7, 1);
    t.game.career.philosophy = 40;
    t.game.career.authority = 12.5f;
    rigTwoQuietYears(t, 7);
    // With no second key the run stops at the prompt, and the result is still on the screen for
    // the comparison.
    t.device.typeText("2");
    EXPECT_THROW(chooseProfession(t.game), HeadlessOutOfKeys); // at "preme RETURNum !"
    expectGoldenScreen(t.text(), "professions_author_result.txt");
}

struct RefusalCase {
    const char* key;
    float skill;
    const char* skillLine;
    const char* professionLine;
};

TEST(Professions, TooLittleSkillIsTurnedAwayWithoutTimePassing) {
    // 0.5 is refused here while the stints above accept 1, so the least skill lies above 0.5 and
    // at most at 1.
    const RefusalCase cases[] = {
        {"1", 0.5f, "      de rhetorica scias, melius est te ",
         "      non artem advocati exercere."},
        {"2", 0, "      de philosophia scias, melius est te ",
         "      non artem auctoris librorum de philosophia exercere."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.key);
        TestGame t;
        applyColour(t.console(), 7, 1);
        CareerState& career = t.game.career;
        career.vocativeName = "Gai Vari";
        career.age = 30;
        career.money = 500;
        (c.key[0] == '1' ? career.rhetoric : career.philosophy) = c.skill;
        // The refusal waits for a key too, which the "x" supplies.
        t.device.typeText(std::string(c.key) + "x");
        EXPECT_EQ(chooseProfession(t.game).screen, ScreenId::mainMenu);
        EXPECT_EQ(t.device.keysLeft(), 0u);
        EXPECT_EQ(career.age, 30);
        EXPECT_EQ(career.money, 500);
        EXPECT_EQ(career.authority, 0);
        EXPECT_EQ(t.row(1).substr(33, 14), "*** VORTAN ***");
        const char* const rows[] = {
            "      carrissime Gai Vari, cum nihil ",
            c.skillLine,
            c.professionLine,
            "      si tibi in animo est duos annos inutiles ",
            "      transigere, melius est te eodem tempore otio frui !",
        };
        // The text starts on screen row 5, so row 5 reads entry 0 and row 9 entry 4.
        for (int row = 5; row <= 9; ++row)
            EXPECT_EQ(rowStart(t, row, rows[row - 5]), rows[row - 5]);
    }
}

TEST(Professions, OnlyTheChoiceKeysCountAndExitChangesNothing) {
    TestGame t;
    applyColour(t.console(), 7, 1);
    // Enough skill for an advocate, so a stray key taken for choice 1 would start a stint and
    // change the age.
    t.game.career.rhetoric = 50;
    t.game.career.age = 20;
    // The first three keys are read and passed over; only the "3" ends the choice.
    t.device.typeText("4x!3");
    EXPECT_EQ(chooseProfession(t.game).screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.keysLeft(), 0u);
    EXPECT_EQ(t.game.career.age, 20);
    EXPECT_EQ(t.row(16).substr(44, 13), "1 - advocatus");
    EXPECT_EQ(t.row(17).substr(44, 34), "2 - auctor librorum de philosophia");
    EXPECT_EQ(t.row(18).substr(44, 10), "3 - exitus");
}

} // namespace
