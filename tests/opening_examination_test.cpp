#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/graphics.h"
#include "game_fixture.h"
#include "opening/examination.h"

namespace {

// Keys that answer every page: text lines end with Enter, "any key" pages take one "x".
std::string line(const std::string& text) {
    return text + "\r";
}
constexpr const char* kAnyKey = "x";

std::string answers(const std::vector<std::string>& nine) {
    std::string keys;
    for (const std::string& a : nine) keys += line(a) + kAnyKey;
    return keys;
}

// Runs the examination until it waits for a key the script does not have.
void runUntilWaiting(TestGame& t) {
    EXPECT_THROW(runExamination(t.game), HeadlessOutOfKeys);
}

TEST(ExaminationPages, LookAsLaidOut) {
    struct Page {
        const char* keys;
        const char* golden;
    };
    const Page pages[] = {
        {"", "opening_exam_start.txt"},
        {"x", "opening_family_name.txt"},
        {"xBrutus\r", "opening_mocking.txt"},
        {"xBrutus\rxZedevo\rx", "opening_rhetoric_third.txt"},
    };
    for (const Page& page : pages) {
        TestGame t;
        t.device.rigDice({9}); // Lapsus
        t.device.typeText(page.keys);
        runUntilWaiting(t);
        EXPECT_EQ(t.text(), goldenScreen(page.golden)) << page.golden;
        EXPECT_EQ(t.screen().at(5, 13).foreground, 9);
        EXPECT_EQ(t.screen().at(5, 13).background, 0);
    }
}

TEST(ExaminationPages, TheThirdRhetoricQuestionAddressesThePlayerOnTheHeadingsRow) {
    TestGame t;
    t.device.rigDice({9});
    t.device.typeText("xBrutus\rxZedevo\rx");
    runUntilWaiting(t);
    EXPECT_EQ(t.row(7).substr(0, 55), "      quae ornamenta orationis, carissime Zedevo Lapse,");
    EXPECT_EQ(t.game.career.fullName, "Zedevo Lapsus");
    EXPECT_EQ(t.game.career.vocativeName, "Zedevo Lapse");
}

TEST(Examination, FamilyNamesLeadWhereTheyShould) {
    struct Case {
        std::string typed;
        ScreenId leadsTo;
        std::string familyName;
        std::string firstName;
        std::string fullName;
        std::string vocativeName;
        float rhetoric;
        float philosophy;
    };
    const Case cases[] = {
        {"VORTAN", ScreenId::statusScreen, "VORTAN", "", "", "", 0, 0},
        {"vortan", ScreenId::statusScreen, "vortan", "", "", "", 0, 0},
        {"VorTan", ScreenId::statusScreen, "VorTan", "", "", "", 0, 0},
        {"Nero", ScreenId::victory, "Nero", "", "", "", 0, 0},
        {"nero", ScreenId::startCareer, "Beifus", "Gaius", "Gaius Beifus", "Gaius Beife", 5, 5},
        {"Varius", ScreenId::startCareer, "Varius", "Gaius", "Gaius Varius", "", 20, 25},
        {"", ScreenId::startCareer, "Beifus", "Gaius", "Gaius Beifus", "Gaius Beife", 5, 5},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.device.rigDice({6}); // Beifus
        // The rest of the script is left over where the examination ends early.
        const bool mocked = c.familyName != c.typed;
        t.device.typeText("x" + line(c.typed) + (mocked ? kAnyKey : "") + line("Gaius") + kAnyKey +
                          answers({"1", "1", "1", "1", "1", "1", "1", "1", "1"}));
        const Next next = runExamination(t.game);
        const CareerState& s = t.game.career;
        EXPECT_EQ(next.screen, c.leadsTo) << c.typed;
        if (c.leadsTo == ScreenId::statusScreen) {
            EXPECT_EQ(next.argument, 1);
        }
        EXPECT_EQ(s.familyName, c.familyName) << c.typed;
        EXPECT_EQ(s.firstName, c.firstName) << c.typed;
        EXPECT_EQ(s.fullName, c.fullName) << c.typed;
        EXPECT_EQ(s.vocativeName, c.vocativeName) << c.typed;
        EXPECT_EQ(s.rhetoric, c.rhetoric) << c.typed;
        EXPECT_EQ(s.philosophy, c.philosophy) << c.typed;
        EXPECT_EQ(s.money + s.age, 0) << c.typed;
    }
}

TEST(Examination, VariusPassesAfterTheFirstNameWithoutFurtherPages) {
    TestGame t;
    t.device.typeText("x" + line("Varius") + line("Gaius") + kAnyKey);
    EXPECT_EQ(runExamination(t.game).screen, ScreenId::startCareer);
    EXPECT_EQ(t.device.keysLeft(), 0u);
    EXPECT_EQ(t.device.diceLeft(), 0u);
    EXPECT_EQ(t.device.bells, 0);
}

TEST(Examination, NineRightAnswersGiveFullMarksAndNineWrongOnesEighteenBeeps) {
    struct Case {
        std::vector<std::string> answers;
        float rhetoric;
        float philosophy;
        int bells;
    };
    const Case cases[] = {
        {{"1", "2", "6", "6", "1", "5", "4", "7", "3"}, 20, 25, 0},
        {{"01", "3", "", "x", "1.0", "05", "4.", "7x", "+3"}, 0, 0, 18},
        {{"1", "2", "5", "6", "2", "5", "4", "7", "3"}, 15, 20, 4},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.device.rigDice({1});
        t.device.typeText("x" + line("Brutus") + kAnyKey + line("Marcus") + kAnyKey +
                          answers(c.answers));
        EXPECT_EQ(runExamination(t.game).screen, ScreenId::startCareer);
        EXPECT_EQ(t.game.career.rhetoric, c.rhetoric);
        EXPECT_EQ(t.game.career.philosophy, c.philosophy);
        EXPECT_EQ(t.device.bells, c.bells);
        EXPECT_EQ(t.device.keysLeft(), 0u);
        EXPECT_EQ(t.game.career.fullName, "Marcus Haudraufundschlus");
        EXPECT_EQ(t.row(1), std::string(80, ' ')); // cleared for the career
    }
}

TEST(Examination, LeavesTheGraphicsModeOfTheIntro) {
    TestGame t;
    ASSERT_TRUE(enterGraphicsMode(t.console()));
    plotPoint(t.console(), 5, 150, Ink::foreground);
    runUntilWaiting(t);
    EXPECT_FALSE(t.screen().pixels.graphicsMode);
    EXPECT_FALSE(pixelLit(t.screen().pixels, 5, 150));
}

} // namespace
