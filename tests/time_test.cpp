/*
 * Pins down how passing time changes age and prices, and how dice faces are drawn, on fresh
 * TestGame objects with a virtual clock. The price tests rig the dice first, so their results are
 * exact: a tick draws for gold, silver and ivory in that order, a decision for each and a step
 * right after it when that price moves. The drawDie tests rig nothing and check the spread of the
 * faces and the effect of the clock.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "career/time.h"
#include "game_fixture.h"

namespace {

struct DriftCase {
    const char* name;
    float gold, silver, ivory;
    // The list only refers to its numbers, which live as long as the cases array; a copy of a case
    // must not outlive it.
    std::initializer_list<int> dice; // decision and step draws in the order they are made
    float goldAfter, silverAfter, ivoryAfter;
};

// A step is 15 times its draw: in the last row gold draws 10 and 2 and gains 30, silver draws 1
// and 8 and loses 120. A rise checks only the ceiling and a fall only the floor, so gold at 5000
// may fall to 4850 and gold at 5 may rise to 20. Ivory may stop at 1165, but 1155 + 15 = 1170 is
// already past that and becomes 1175.
TEST(PriceDrift, ClampsOnlyInTheDirectionOfTheMove) {
    const DriftCase cases[] = {
        // gold and silver rise on 5-10, fall on 1-3; ivory rises on 1-5, falls on 7-10
        {"gold 1740 rises 15 to the ceiling", 1740, 500, 430, {5, 1, 4, 6}, 1750, 500, 430},
        {"gold at 1750 stays there on a rise", 1750, 500, 430, {10, 10, 4, 6}, 1750, 500, 430},
        {"gold 30 falls 15 to exactly 15", 30, 500, 430, {3, 1, 4, 6}, 15, 500, 430},
        {"gold 20 falls below 15 and is clamped", 20, 500, 430, {1, 1, 4, 6}, 15, 500, 430},
        {"gold 5000 from a saved game falls", 5000, 500, 430, {2, 10, 4, 6}, 4850, 500, 430},
        {"gold 5000 rises to the ceiling", 5000, 500, 430, {6, 1, 4, 6}, 1750, 500, 430},
        {"gold 5 rises without a floor", 5, 500, 430, {6, 1, 4, 6}, 20, 500, 430},
        {"silver 1390 rises 120 to 1400", 750, 1390, 430, {4, 10, 8, 6}, 750, 1400, 430},
        {"silver 25 falls to 15", 750, 25, 430, {4, 3, 2, 6}, 750, 15, 430},
        {"ivory 1150 rises 15 to 1165", 750, 500, 1150, {4, 4, 5, 1}, 750, 500, 1165},
        {"ivory 1155 rises past 1165 to 1175", 750, 500, 1155, {4, 4, 1, 1}, 750, 500, 1175},
        {"ivory 1165 rises to 1175, not 1180", 750, 500, 1165, {4, 4, 1, 1}, 750, 500, 1175},
        {"ivory 1170 rises 90 to 1175", 750, 500, 1170, {4, 4, 1, 6}, 750, 500, 1175},
        {"ivory falls on a high draw", 750, 500, 430, {4, 4, 7, 6}, 750, 500, 340},
        {"ivory 20 falls to 15", 750, 500, 20, {4, 4, 10, 1}, 750, 500, 15},
        {"all three move", 750, 500, 430, {10, 2, 1, 8, 3, 6}, 780, 380, 520},
    };
    for (const DriftCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        t.game.career.goldPrice = c.gold;
        t.game.career.silverPrice = c.silver;
        t.game.career.ivoryPrice = c.ivory;
        t.dice.rig(c.dice);
        priceDrift(t.game);
        EXPECT_EQ(t.game.career.goldPrice, c.goldAfter);
        EXPECT_EQ(t.game.career.silverPrice, c.silverAfter);
        EXPECT_EQ(t.game.career.ivoryPrice, c.ivoryAfter);
        EXPECT_EQ(t.dice.left(), 0u) << "a still price draws no step";
    }
}

TEST(Time, QuarterTicksAgeThePlayerAndDriftEveryQuarter) {
    TestGame t;
    t.game.career.age = 15.75f;
    t.game.career.goldPrice = 750;
    t.dice.rig({6, 1, 4, 6});
    quarterTick(t.game);
    EXPECT_EQ(t.game.career.age, 16);
    EXPECT_EQ(t.game.career.goldPrice, 765);

    // a year is four full ticks, two years eight: gold rises 15 in each
    t.dice.rig({6, 1, 4, 6, 6, 1, 4, 6, 6, 1, 4, 6, 6, 1, 4, 6});
    passYear(t.game);
    EXPECT_EQ(t.game.career.age, 17);
    EXPECT_EQ(t.game.career.goldPrice, 825);
    // Each call adds to the script, giving the 32 draws of eight ticks: 825 + 8 * 15 = 945.
    for (int i = 0; i < 8; ++i) t.dice.rig({6, 1, 4, 6});
    passTwoYears(t.game);
    EXPECT_EQ(t.game.career.age, 19);
    EXPECT_EQ(t.game.career.goldPrice, 945);
    EXPECT_EQ(t.dice.left(), 0u);
}

TEST(DrawDie, GivesEveryFaceAndDiffersWithinOneClockTick) {
    TestGame t; // the virtual clock stands still between these draws
    std::set<int> faces;
    int repeats = 0;
    // No face is 0, so the first draw never counts as a repeat.
    int previous = 0;
    for (int i = 0; i < 10000; ++i) {
        const int face = drawDie(t.game, 10);
        ASSERT_GE(face, 1);
        ASSERT_LE(face, 10);
        faces.insert(face);
        repeats += face == previous;
        previous = face;
    }
    EXPECT_EQ(faces.size(), 10u);
    // draws in the same tick are not copies of each other: about one in ten repeats
    EXPECT_LT(repeats, 1500);
}

TEST(DrawDie, ReseedsFromTheClock) {
    auto draws = [](std::int64_t clockMicros) {
        TestGame t;
        // The clock must move before the first draw, as its reading feeds the faces.
        sleepMicros(t.device, clockMicros);
        std::vector<int> faces;
        for (int i = 0; i < 20; ++i) faces.push_back(drawDie(t.game, 10));
        return faces;
    };
    EXPECT_EQ(draws(1000), draws(1000)) << "the clock and the previous draw are the only inputs";
    EXPECT_NE(draws(1000), draws(1001)) << "another clock reading gives other draws";
}

} // namespace
