#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../bench/random_keys.h"
#include "game_fixture.h"
#include "game_loop.h"
#include "testing/headless_file_system.h"

namespace {

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtoull(value, nullptr, 10) : fallback;
}

// Replay a failure with VORTAN_RANDOM_SEED (and VORTAN_RANDOM_KEYS for a longer run).
TEST(CareerSystem, RandomKeysKeepEveryCareerSound) {
    const std::uint64_t seed = fromEnvironment("VORTAN_RANDOM_SEED", 20261220);
    const std::uint64_t keys = fromEnvironment("VORTAN_RANDOM_KEYS", 200'000);
    const random_keys::Report report = random_keys::play(seed, keys);
    EXPECT_EQ(report.failure, "");
    EXPECT_GE(report.keys, keys);
    EXPECT_GT(report.careers, 1);
    EXPECT_GT(report.quits + report.deaths, 0) << "no career came to an end";
}

// A whole career on scripted keys and dice, from the career start to the top office.
struct Career {
    RecordingGame run;
    RecordingDevice& device = run.device;
    ScriptedDice& dice = run.dice;
    Game& game = run.game;

    // Quarters in which no price moves: the drift's "no change" draw for each good.
    void quietQuarters(int quarters) {
        for (int i = 0; i < quarters; ++i) dice.rig({4, 4, 6});
    }
    void type(std::string_view keys) { device.typeText(keys); }

    void studyYear(char skillKey) {
        type(std::string{skillKey, 'i'});
        quietQuarters(4);
    }
    // Two years as advocate ("1") or author ("2"), with the smallest random part (100 HS).
    void profession(char which) {
        type(std::string{'6', which, ' '});
        quietQuarters(8);
        dice.rig({1});
    }
    // 200 gladiators and 50 lions: a balanced show worth the highest gain, 20.
    void applaudedGames() { type("411200\r2150\r6"); }
    void election(char office) {
        type(std::string{'5', office});
        if (office != '3') quietQuarters(4);
    }

    bool wasShown(int row, std::string_view text) const {
        for (const Screen& s : device.shown)
            if (rowText(s, row).find(text) != std::string::npos) return true;
        return false;
    }
};

TEST(CareerSystem, AWholeCareerFromTheStartToVictory) {
    Career c;
    CareerState& career = c.game.career;
    career.rhetoric = 20;
    career.philosophy = 25;
    career.fullName = "Gaius Varius";
    career.vocativeName = "Gai Vari";
    c.quietQuarters(1); // the career start

    // Buy 400 talents of gold at 750 with all the money, let seven quarters raise the price
    // by 150 each to its ceiling of 1750, and sell them all.
    c.type("111400\r4");
    for (int i = 0; i < 7; ++i) {
        c.type("8");
        c.dice.rig({5, 10, 4, 6});
    }
    c.type("112400\r4");

    for (int i = 0; i < 8; ++i) c.studyYear('2');
    for (int i = 0; i < 7; ++i) c.studyYear('3');
    c.applaudedGames();
    c.election('1');
    c.profession('1');
    c.profession('2');
    c.election('2');
    c.applaudedGames();
    c.applaudedGames();
    c.profession('1');
    c.profession('2');
    c.election('3');
    c.type(" "); // the victory's "preme RETURNum !"

    EXPECT_EQ(runGame(c.game, {ScreenId::startCareer}), 0);
    EXPECT_EQ(c.device.keysLeft(), 0u);
    EXPECT_EQ(c.dice.left(), 0u);
    EXPECT_EQ(c.device.framesUsingRow25, 0) << "a terminal of 24 rows could not show it";
    EXPECT_EQ(rowText(c.game.console.screen, 1).substr(0, 35),
              "vivat VORTAN Gaius Varius, vivat !!");

    EXPECT_TRUE(c.wasShown(10, "spectatores laeti applaudunt !"));
    EXPECT_TRUE(c.wasShown(8, "quaestor proximi anni es !"));
    EXPECT_TRUE(c.wasShown(8, "praetor proximi anni es !"));
    EXPECT_TRUE(c.wasShown(5, "iam duos annos advocati vitam sustinuisti."));
    EXPECT_TRUE(c.wasShown(5, "iam duos annos auctoris librorum de philosophia"));
    EXPECT_TRUE(c.wasShown(14, "gaude mox VORTANem II apperere !!"));

    // 16 at the start, 1.75 on the forum, 15 of study, 0.25 for each of three games, 2 won
    // elections and 4 stints of two years.
    EXPECT_EQ(career.age, 43.5f);
    EXPECT_EQ(career.rhetoric, 60);
    EXPECT_EQ(career.philosophy, 60);
    // 60 from three games, 10 from two offices, 6 from each of four stints.
    EXPECT_EQ(career.authority, 94);
    EXPECT_EQ(career.lastOffice, "praetor");
    EXPECT_EQ(career.goldHeld, 0);
    EXPECT_EQ(career.goldPrice, 1750);
    // 700000 from the gold, less 300000 of study and 345000 of games, plus two stints as
    // advocate at 29900 and two as author at 29200.
    EXPECT_EQ(career.money, 173200);
}

TEST(CareerSystem, ACareerThatDiesPastFifty) {
    Career c;
    c.game.career.rhetoric = 20;
    c.quietQuarters(1);
    for (int i = 0; i < 33; ++i) {
        c.type("9");
        c.quietQuarters(4);
    }
    c.studyYear('2'); // to 50 exactly: the menu is still shown
    c.profession('1');

    EXPECT_EQ(runGame(c.game, {ScreenId::startCareer}), 0);
    EXPECT_EQ(c.device.keysLeft(), 0u);
    EXPECT_TRUE(c.wasShown(7, "aetas:  50 "));
    EXPECT_TRUE(c.wasShown(7, "VORTAN non factus mortuus es."));
    EXPECT_EQ(c.game.career.age, 52);
    EXPECT_EQ(rowText(c.game.console.screen, 1).substr(0, 28), "VORTAN finitum est.   Vale !");
}

} // namespace
