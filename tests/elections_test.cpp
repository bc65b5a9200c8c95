/*
 * Plays candidacies through enterElections and compares the next screen, the career, the text on
 * the screen, the tones and the time that passed. A table gives one row for each rule or limit,
 * and the expected outcome selects which texts and sounds are checked. The last test enters the
 * whole game loop at the elections, to see what the year added by a win does to the player's age.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "activities/elections.h"
#include "console/pauses.h"
#include "console/sound.h"
#include "game_fixture.h"
#include "game_loop.h"

namespace {

// What the candidacy leads to: refused means stopped by the office or age check, lost means short
// of the needed mean, and victory is the top office, which has its own screen.
enum class Outcome { refused, lost, won, victory, back };

struct CandidacyCase {
    const char* name;
    float age;
    // Their mean decides the election, and the limit itself is enough: 20, 25 and 21 give exactly
    // 22 and win, while 20.99 in place of 21 loses.
    float rhetoric, philosophy, authority;
    std::string lastOffice;
    char key; // "1" quaestor, "2" praetor, "3" VORTAN, "4" back
    Outcome outcome;
    std::string line; // the refusal at (17, 7), row 9 of a loss, or row 8 of a win
    // A win stores the new office even if it is the lower one, so a praetor elected quaestor again
    // goes back to "quaestor". The top office leaves the old value standing.
    std::string officeAfter;
    // A win adds 5 and stops at 100, so 98 becomes 100. The other outcomes, the top office
    // included, leave authority unchanged.
    float authorityAfter;
};

const std::string kTooYoung = "nondum aetas convenit !";

// The checks run in order: the office held before, the age, then the mean of the standings.
const CandidacyCase kCandidacies[] = {
    {"quaestor too young", 30.75f, 90, 90, 90, "nullum", '1', Outcome::refused, kTooYoung, "nullum",
     90},
    {"quaestor at a mean of exactly 22", 31, 20, 25, 21, "nullum", '1', Outcome::won,
     "       quaestor proximi anni es !", "quaestor", 26},
    {"quaestor a little short", 31, 20, 25, 20.99f, "nullum", '1', Outcome::lost,
     "       spes quaestoriae potestatis vana est.", "nullum", 20.99f},
    {"praetor before quaestor, whatever the age", 20, 90, 90, 90, "nullum", '2', Outcome::refused,
     "prius quaestor creari debes !", "nullum", 90},
    {"praetor with no office at all", 40, 50, 50, 50, "", '2', Outcome::won,
     "       praetor proximi anni es !", "praetor", 55},
    {"praetor too young", 36.75f, 90, 90, 90, "quaestor", '2', Outcome::refused, kTooYoung,
     "quaestor", 90},
    {"praetor short of the mean", 37, 45, 45, 44.9f, "quaestor", '2', Outcome::lost,
     "       spes praetoriae potestatis vana est.", "quaestor", 44.9f},
    {"praetor at 37 with the mean", 37, 45, 45, 45, "quaestor", '2', Outcome::won,
     "       praetor proximi anni es !", "praetor", 50},
    {"a praetor stands for quaestor again", 40, 30, 30, 30, "praetor", '1', Outcome::won,
     "       quaestor proximi anni es !", "quaestor", 35},
    {"authority stops at 100", 40, 99.999f, 99.999f, 98, "quaestor", '2', Outcome::won,
     "       praetor proximi anni es !", "praetor", 100},
    {"top office before praetor", 45, 90, 90, 90, "quaestor", '3', Outcome::refused,
     "prius praetor creari debes !", "quaestor", 90},
    {"top office too young", 42.75f, 90, 90, 90, "praetor", '3', Outcome::refused, kTooYoung,
     "praetor", 90},
    {"top office short of the mean", 43, 70, 70, 69.9f, "praetor", '3', Outcome::lost,
     "       spes VORTANaris potestatis vana est.", "praetor", 69.9f},
    {"top office at 43 and a mean of 70", 43, 70, 70, 70, "praetor", '3', Outcome::victory, "",
     "praetor", 70},
    {"back to the menu", 45, 90, 90, 90, "praetor", '4', Outcome::back, "", "praetor", 90},
};

TEST(Elections, CandidaciesFollowTheRulesInOrder) {
    for (const CandidacyCase& c : kCandidacies) {
        SCOPED_TRACE(c.name);
        TestGame t;
        CareerState& career = t.game.career;
        career.age = c.age;
        career.rhetoric = c.rhetoric;
        career.philosophy = c.philosophy;
        career.authority = c.authority;
        career.lastOffice = c.lastOffice;
        // One key is enough for every row: the outcomes return without asking for another, or the
        // headless device would run out of keys.
        t.device.typeText(std::string(1, c.key));

        const Next next = enterElections(t.game);

        EXPECT_EQ(next.screen,
                  c.outcome == Outcome::victory ? ScreenId::victory : ScreenId::mainMenu);
        EXPECT_EQ(career.lastOffice, c.officeAfter);
        EXPECT_EQ(career.authority, c.authorityAfter);
        // Only a won lower office costs a year. The fractions used in the table, such as 30.75,
        // are exact in a float, so comparing for equality is sound.
        EXPECT_EQ(career.age, c.outcome == Outcome::won ? c.age + 1 : c.age);
        switch (c.outcome) {
        case Outcome::refused:
            // Offset 6 is column 7, where the refusal is written below the menu, which remains on
            // the screen.
            EXPECT_EQ(t.row(17).substr(6, c.line.size()), c.line);
            EXPECT_EQ(t.row(14).substr(0, 17), "       3 - VORTAN") << "the menu stays";
            EXPECT_EQ(t.device.bells, 2);
            break;
        case Outcome::lost:
            EXPECT_EQ(t.row(7).substr(0, 51),
                      "       homines a quibus creatus es non sufficiunt !");
            EXPECT_EQ(t.row(9).substr(0, c.line.size()), c.line);
            break;
        case Outcome::won:
            EXPECT_EQ(t.row(7).substr(0, 21), "       assecutus es !");
            EXPECT_EQ(t.row(8).substr(0, c.line.size()), c.line);
            EXPECT_EQ(t.row(9).substr(0, 25), "       acceptus es plebi.");
            break;
        case Outcome::victory:
        case Outcome::back:
            // Neither outcome writes a result, so the question of the menu is still to be seen.
            EXPECT_EQ(t.row(9).substr(6, 29), "quem magistratum ambire vis ?");
            break;
        }

        // A refusal pauses 6000 steps; a loss sounds the siren, a win the elected tune, and
        // then each pauses 6000 or 12000 steps; the top office and "4" leave at once.
        struct Sounding {
            std::size_t tones;
            int pauseSteps;
        };
        // The tone counts belong to the siren and the elected tune, so changing either piece
        // changes these numbers.
        const Sounding expected = c.outcome == Outcome::refused ? Sounding{0, 6000}
                                  : c.outcome == Outcome::lost  ? Sounding{146, 6000}
                                  : c.outcome == Outcome::won   ? Sounding{18, 12000}
                                                                : Sounding{0, 0};
        const std::vector<SoundedTone>& sounded = t.tones.sounded();
        // Must be an ASSERT: the index below is counted back from the end and would run out of
        // range if fewer tones had sounded than expected.
        ASSERT_EQ(sounded.size(), expected.tones);
        // The tune returns when its last note begins, the siren when its last tone is queued,
        // that is when the one before it begins.
        const std::size_t lastAwaited = c.outcome == Outcome::lost ? 2 : 1;
        // Takes the start of the tone whose beginning lets the game go on: the 18th of 18 for a
        // win, the 145th of 146 for a loss. A silent outcome counts from 0.
        const std::int64_t soundDone =
            sounded.empty() ? 0 : sounded[sounded.size() - lastAwaited].startMicros;
        // The clock must show exactly the sound's wait plus the pause, so an extra or missing
        // delay anywhere in the candidacy fails here.
        EXPECT_EQ(t.device.nowMicros(), soundDone + expected.pauseSteps * kCountPauseStepMicros);
        if (c.outcome == Outcome::lost) {
            EXPECT_EQ(sounded.front().tone.hertz, 2000);
        }
    }
}

// The year of a won election may carry the age past 50: death follows at the next menu.
TEST(Elections, AWonElectionNearFiftyLeadsToTheMenuOrToDeath) {
    struct AgeCase {
        float age;
        bool dies;
    };
    // The limit is passed only beyond 50: 49 becomes 50 and lives, 49.25 becomes 50.25 and dies.
    for (AgeCase c : {AgeCase{49, false}, AgeCase{49.25f, true}}) {
        SCOPED_TRACE(c.age);
        TestGame t;
        t.game.career.age = c.age;
        t.game.career.lastOffice = "nullum";
        t.game.career.rhetoric = 30;
        t.game.career.philosophy = 30;
        t.game.career.authority = 10;
        // The "1" stands for quaestor, which the standings below allow, as (30 + 30 + 10) / 3 is
        // above 22. The other two keys are there for what follows the election, where the
        // surviving player ends the game.
        t.device.typeText("1fi");
        EXPECT_EQ(runGame(t.game, {ScreenId::elections}), 0);
        EXPECT_EQ(t.game.career.lastOffice, "quaestor");
        EXPECT_EQ(t.game.career.age, c.age + 1);
        // The closing line tells the two endings apart, since runGame returns 0 for both.
        const std::string last =
            c.dies ? "VORTAN finitum est.   Vale !" : "VORTANem finisti...   Ave !";
        EXPECT_EQ(t.row(1).substr(0, last.size()), last);
    }
}

} // namespace
