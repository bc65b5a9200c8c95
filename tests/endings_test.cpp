#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "career/endings.h"
#include "career/tunes.h"
#include "console/sound.h"
#include "game_fixture.h"
#include "game_loop.h"

namespace {

constexpr const char* kDeathLine = "VORTAN non factus mortuus es.";

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// The first screen shown with the death line on row 7, from column 26.
int firstScreenWithDeathLine(const RecordingDevice& device) {
    for (std::size_t i = 0; i < device.shown.size(); ++i)
        if (rowText(device.shown[i], 7).substr(25, 29) == kDeathLine) return static_cast<int>(i);
    return -1;
}

// The first death tune lasts about four and a half seconds. In foreground mode the line
// waits for it; after the examination's tunes the mode is background and the line appears
// at once, while the tune plays on.
TEST(Endings, TheDeathLineWaitsForTheTuneOnlyInForegroundMode) {
    struct ModeCase {
        const char* name;
        bool examinationTunesFirst;
        std::int64_t minimumDelay, maximumDelay;
    };
    for (ModeCase c : {ModeCase{"foreground", false, 3'900'000, 5'000'000},
                       ModeCase{"background", true, 0, 100'000}}) {
        SCOPED_TRACE(c.name);
        RecordingGame recorded;
        RecordingDevice& device = recorded.device;
        Game& game = recorded.game;
        if (c.examinationTunesFirst) {
            playMusic(game.console, game.sound, tune::kExamA);
            playMusic(game.console, game.sound, tune::kExamB);
            sleepMicros(device, 60'000'000); // the career goes on long after they have ended
        }
        const std::int64_t start = device.nowMicros();
        EXPECT_EQ(showDeath(game).screen, ScreenId::endProgram);
        const int line = firstScreenWithDeathLine(device);
        ASSERT_GE(line, 0);
        const std::int64_t delay = device.shownAt[line] - start;
        EXPECT_GE(delay, c.minimumDelay);
        EXPECT_LE(delay, c.maximumDelay);
    }
}

TEST(Endings, DeathEndsWithTheSignOffAndStatusZero) {
    TestGame t;
    t.game.career.age = 50.25f;
    EXPECT_EQ(runGame(t.game, {ScreenId::mainMenu}), 0);
    EXPECT_TRUE(startsWith(t.row(1), "VORTAN finitum est.   Vale !")) << t.row(1);
    EXPECT_EQ(t.screen().at(1, 1).foreground, 7);
    EXPECT_EQ(t.screen().at(1, 1).background, 0);
    EXPECT_EQ(t.device.keysLeft(), 0u) << "death needs no key";
}

// Each pass turns the whole screen to the backgrounds 1 to 15 in turn (8 to 15 show as 0
// to 7); a monochrome display shows grey on black with one reverse step per pass.
TEST(Endings, TheVictoryFlashesThreePasses) {
    for (bool colour : {true, false}) {
        SCOPED_TRACE(colour ? "colour" : "monochrome");
        RecordingGame recorded;
        RecordingDevice& device = recorded.device;
        Game& game = recorded.game;
        game.console.colourDisplay = colour;
        EXPECT_THROW(showVictory(game), HeadlessOutOfKeys);
        ASSERT_GE(device.shown.size(), 45u);
        for (int step = 0; step < 45; ++step) {
            const int background = step % 15 + 1;
            const Cell& cell = device.shown[step].at(25, 80);
            const bool reverse = !colour && background == 7;
            EXPECT_EQ(cell.background, colour ? background % 8 : (reverse ? 7 : 0)) << step;
            EXPECT_EQ(cell.foreground, colour || reverse ? 0 : 7) << step;
        }
    }
}

// The hail is three items, "vivat VORTAN ", the name and ", vivat !!": an item that does not
// fit the rest of its row starts the next one whole.
TEST(Endings, VictoryScreenThenTheHail) {
    struct NameCase {
        std::string fullName;
        std::vector<std::string> hailRows;
    };
    const std::string fills(67, 'n');   // "vivat VORTAN " and the name end on column 80
    const std::string tooLong(68, 'n'); // one more moves the name to row 2
    const std::string longest(255, 'n');
    const NameCase cases[] = {
        {"", {"vivat VORTAN , vivat !!"}},
        {"Gaius Varius", {"vivat VORTAN Gaius Varius, vivat !!"}},
        {fills, {"vivat VORTAN " + fills, ", vivat !!"}},
        {tooLong, {"vivat VORTAN ", tooLong + ", vivat !!"}},
        {longest,
         {"vivat VORTAN ", longest.substr(0, 80), longest.substr(80, 80), longest.substr(160, 80),
          longest.substr(240) + ", vivat !!"}},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.fullName.size());
        TestGame t;
        t.game.career.fullName = c.fullName;
        EXPECT_THROW(showVictory(t.game), HeadlessOutOfKeys);
        EXPECT_EQ(t.row(7).substr(22, 31), " omnem spem vitae nactus es !!!");
        EXPECT_EQ(t.row(9).substr(22, 33), " VORTAN imperii romani factus es.");
        EXPECT_EQ(t.row(12).substr(22, 34), "munera futura brevi te arridebunt:");
        EXPECT_EQ(t.row(14).substr(22, 33), "gaude mox VORTANem II apperere !!");
        EXPECT_EQ(t.row(23).substr(6, 16), "preme RETURNum !");
        EXPECT_EQ(t.screen().at(7, 30).background, 1);

        TestGame run;
        run.game.career.fullName = c.fullName;
        run.device.typeText("x");
        EXPECT_EQ(runGame(run.game, {ScreenId::victory}), 0);
        for (std::size_t i = 0; i < c.hailRows.size(); ++i) {
            const std::string& hail = c.hailRows[i];
            EXPECT_EQ(run.row(static_cast<int>(i) + 1), hail + std::string(80 - hail.size(), ' '));
        }
        EXPECT_EQ(run.row(static_cast<int>(c.hailRows.size()) + 1), std::string(80, ' '));
        EXPECT_EQ(run.screen().at(1, 1).background, 0);
    }
}

} // namespace
