/*
 * Plays offerStudy on a headless game with typed keys and checks what a year of study costs and
 * gives, and what the player sees. The first test compares the career before and after; the other
 * two read the screen after a refusal and while the offer waits for its answer.
 */
#include <gtest/gtest.h>

#include "activities/education.h"
#include "console/colours.h"
#include "game_fixture.h"

namespace {

struct StudyCase {
    const char* name;
    StudySkill skill;
    // The keys typed in advance. It is empty for the refusal, which must return without asking.
    const char* keys;
    float money, before;
    float moneyAfter, after, ageAfter;
    int notices;
};

TEST(Education, AYearOfStudy) {
    // A year costs 20000, adds 5 to the skill and 1 to the age. The sum is held at 99.999: 95 + 5
    // and 97 + 5 both end there. In "INxi" the first three keys are passed over and the small "i"
    // accepts.
    const StudyCase cases[] = {
        {"exactly 20000 pays for a year", StudySkill::rhetoric, "i", 20000, 90, 0, 95, 21, 0},
        {"19999.5 is refused", StudySkill::rhetoric, "", 19999.5f, 90, 19999.5f, 90, 20, 1},
        {"95 reaches the ceiling", StudySkill::philosophy, "i", 50000, 95, 30000, 99.999f, 21, 0},
        {"97 is held at the ceiling", StudySkill::rhetoric, "i", 50000, 97, 30000, 99.999f, 21, 0},
        {"the ceiling stays and the year is paid", StudySkill::philosophy, "i", 50000, 99.999f,
         30000, 99.999f, 21, 0},
        {"declined", StudySkill::philosophy, "n", 50000, 25, 50000, 25, 20, 0},
        {"capitals are ignored", StudySkill::rhetoric, "INxi", 50000, 20, 30000, 25, 21, 0},
    };
    for (const StudyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        applyColour(t.console(), 7, 1);
        CareerState& career = t.game.career;
        career.money = c.money;
        career.age = 20;
        // A reference, so that the check after the call reads the career's new value and not a
        // copy of the old one.
        float& skill = c.skill == StudySkill::rhetoric ? career.rhetoric : career.philosophy;
        const float& other = c.skill == StudySkill::rhetoric ? career.philosophy : career.rhetoric;
        skill = c.before;
        t.device.typeText(c.keys);
        EXPECT_EQ(offerStudy(t.game, c.skill).screen, ScreenId::mainMenu);
        // Nothing may be left over, or the main menu would take it as its own input.
        EXPECT_EQ(t.device.keysLeft(), 0u);
        EXPECT_EQ(career.money, c.moneyAfter);
        EXPECT_EQ(skill, c.after);
        EXPECT_EQ(other, 0);
        EXPECT_EQ(career.age, c.ageAfter);
        EXPECT_EQ(t.device.bells, c.notices);
    }
}

TEST(Education, TheRefusalStandsWhereTheOfferWould) {
    TestGame t;
    applyColour(t.console(), 7, 1);
    t.game.career.money = 100;
    offerStudy(t.game, StudySkill::philosophy);
    // Offset 44 is column 45. The blanks after the text fill the remaining 36 columns, so nothing
    // older may show through.
    EXPECT_EQ(t.row(15).substr(44), "non fieri potest                    ");
    EXPECT_TRUE(t.screen().at(15, 45).blink);
    EXPECT_EQ(t.row(16).substr(44), std::string(36, ' '));
}

struct OfferCase {
    StudySkill skill;
    const char* first;
    const char* second;
    bool blinkingBlankAfterSecond; // only the rhetoric line ends in a blank
};

TEST(Education, TheOfferBlinksOnTheMenu) {
    const OfferCase cases[] = {
        {StudySkill::rhetoric, "eruditio rhetorica unum", "annum durat. visne erudiri ? ", true},
        {StudySkill::philosophy, "eruditio philosophia unum", "annum durat. visne erudiri ?",
         false},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.first);
        TestGame t;
        applyColour(t.console(), 7, 1);
        t.game.career.money = 20000;
        // No key was typed, so the wait for an answer throws and leaves the screen as the player
        // would see it at that moment.
        EXPECT_THROW(offerStudy(t.game, c.skill), HeadlessOutOfKeys);
        const std::string first = c.first, second = c.second;
        EXPECT_EQ(t.row(15).substr(44, first.size()), first);
        EXPECT_EQ(t.row(16).substr(44, second.size()), second);
        EXPECT_EQ(t.row(17).substr(44, 5), "(i/n)");
        for (int row : {15, 16, 17}) {
            const Cell& cell = t.screen().at(row, 45);
            EXPECT_TRUE(cell.blink);
            EXPECT_EQ(cell.foreground, 4);
            EXPECT_EQ(cell.background, 1);
        }
        // The second line starts at column 45. With 28 characters it ends at column 72, so column
        // 73 blinks only for the rhetoric text, whose final blank is the 29th.
        EXPECT_EQ(t.screen().at(16, 45 + 28).blink, c.blinkingBlankAfterSecond);
        EXPECT_EQ(t.console().foreground, 7); // the answer is awaited in the menu colours
    }
}

} // namespace
