#include <gtest/gtest.h>

#include <string>

#include "console/graphics.h"
#include "console/keys.h"
#include "console/pauses.h"
#include "console/pixel_surface.h"
#include "game_fixture.h"
#include "game_loop.h"
#include "opening/intro.h"

namespace {

constexpr std::int64_t kSweepPause = 2564 * kSweepStepMicros;
constexpr std::int64_t kPlainPause = 10000 * kIntroPollStepMicros;
const std::string kEscape(1, '\x1b');

int litPixels(const PixelSurface& surface) {
    int count = 0;
    for (std::uint64_t cell : surface.cells) count += __builtin_popcountll(cell);
    return count;
}

bool rowIsBlank(const TestGame& t, int row) {
    return t.row(row) == std::string(80, ' ');
}

TEST(IntroPause, SweepLeavesTheLowerLineAndWipesTheUpperInAboutOneAndAHalfSeconds) {
    TestGame t;
    ASSERT_TRUE(enterGraphicsMode(t.console()));
    plotPoint(t.console(), 0, 51, Ink::foreground);
    plotPoint(t.console(), 0, 51, Ink::background);
    EXPECT_FALSE(introPause(t.game).has_value());
    const PixelSurface& pixels = t.screen().pixels;
    for (int x = 0; x < 640; ++x) {
        EXPECT_TRUE(pixelLit(pixels, x, 150)) << x;
        EXPECT_FALSE(pixelLit(pixels, x, 50)) << x;
    }
    // The step at x = 640 lies outside: nothing wraps onto the next pixel row.
    EXPECT_EQ(litPixels(pixels), 640);
    EXPECT_EQ(t.device.nowMicros(), kSweepPause);
}

// Escape stops a sweep where it stands: the line drawn so far reaches from the left edge to
// where the one being wiped begins.
TEST(IntroPause, TheUpperLineIsDrawnRightwardsAndTheLowerLeftwards) {
    struct Case {
        int escapeStep; // steps into the second pause
        int lowest;     // the range of the first x of the lower line
        int highest;
    };
    const Case cases[] = {
        {300, 295, 305}, // forward: the upper line drawn up to 300, the lower wiped
        {900, 376, 386}, // backward: the lower line drawn back from the right edge to 381
    };
    for (const Case& c : cases) {
        TestGame t;
        ASSERT_TRUE(enterGraphicsMode(t.console()));
        EXPECT_FALSE(introPause(t.game).has_value());
        t.device.typeKeyAt(kSweepPause + c.escapeStep * kSweepStepMicros, kEscape);
        const std::optional<Next> leave = introPause(t.game);
        ASSERT_TRUE(leave.has_value());
        EXPECT_EQ(leave->screen, ScreenId::examination);
        const PixelSurface& pixels = t.screen().pixels;
        int split = 0;
        while (split < 640 && pixelLit(pixels, split, 50)) ++split;
        EXPECT_GE(split, c.lowest);
        EXPECT_LE(split, c.highest);
        for (int x = 0; x < 640; ++x) {
            EXPECT_EQ(pixelLit(pixels, x, 50), x < split) << x;
            EXPECT_EQ(pixelLit(pixels, x, 150), x >= split) << x;
        }
    }
}

TEST(IntroPause, PlainWaitReadsAndDropsOtherKeys) {
    TestGame t;
    t.game.graphicsFailed = true;
    t.device.typeKeyAt(100'000, "C");
    t.device.typeKeyAt(200'000, key::extended(key::scan::kF1));
    EXPECT_FALSE(introPause(t.game).has_value());
    EXPECT_EQ(t.device.keysLeft(), 0u);
    EXPECT_EQ(t.device.nowMicros(), kPlainPause);
}

// The screen during each of the 16 pauses, built from the page table: a credit line is
// known only by its place, so any character may stand there, but not blanks alone.
TEST(Intro, EachPauseShowsThePagesPrintedSoFar) {
    struct Step {
        int row; // 0: nothing is printed
        int column;
        std::string text; // empty: a credit line of the given length
        int creditLength;
        bool pause;
    };
    const auto blanks = [](int n) { return std::string(n, ' '); };
    const Step steps[] = {
        {0, 0, "", 0, true},
        {10, 27, "", 22, true},
        {13, 32, " demonstrat", 0, true},
        {13, 32, blanks(11), 0, false},
        {10, 27, "       VORTAN         ", 0, true},
        {10, 27, "  pro PC scriptum a    ", 0, true},
        {13, 32, "", 11, true},
        {13, 32, blanks(11), 0, false},
        {10, 29, "       musica a     ", 0, true},
        {10, 29, "", 18, true},
        {13, 29, "", 15, true},
        {13, 29, blanks(15), 0, false},
        {10, 29, "", 19, true},
        {13, 29, "", 15, true},
        {13, 29, blanks(21), 0, false},
        {10, 29, "in Latinum convertit", 0, true},
        {10, 25, "", 25, true},
        {13, 25, "", 26, true},
        {13, 20, blanks(38), 0, false},
        {10, 25, "", 29, true},
        {13, 28, "", 18, true},
    };
    constexpr char kAny = '\x01';
    RecordingGame recorded;
    RecordingDevice& device = recorded.device;
    device.showsPixels = false; // plain waits: a new screen only where a line is printed
    Game& game = recorded.game;
    EXPECT_EQ(runIntro(game).screen, ScreenId::examination);
    std::string expected[26];
    for (std::string& row : expected) row = std::string(80, ' ');
    int pause = 0;
    for (const Step& step : steps) {
        if (step.row != 0) {
            const std::string text =
                step.text.empty() ? std::string(step.creditLength, kAny) : step.text;
            expected[step.row].replace(step.column - 1, text.size(), text);
        }
        if (!step.pause) continue;
        std::size_t frame = 0;
        while (frame < device.shown.size() && device.shownAt[frame] < pause * kPlainPause) ++frame;
        ASSERT_LT(frame, device.shown.size()) << pause;
        for (int row = 1; row <= 25; ++row) {
            const std::string shown = rowText(device.shown[frame], row);
            const std::string& want = expected[row];
            for (int column = 0; column < 80; ++column)
                if (want[column] != kAny) {
                    EXPECT_EQ(shown[column], want[column])
                        << "pause " << pause << " at " << row << ", " << column + 1;
                }
        }
        if (step.text.empty() && step.row != 0) {
            const std::string credit =
                rowText(device.shown[frame], step.row).substr(step.column - 1, step.creditLength);
            EXPECT_NE(credit, std::string(step.creditLength, ' ')) << "pause " << pause;
        }
        ++pause;
    }
    EXPECT_EQ(pause, 16);
    EXPECT_EQ(device.nowMicros(), 16 * kPlainPause);
}

TEST(Intro, EscapeInTheFirstPauseShowsNoCreditLine) {
    TestGame t;
    t.device.typeKeyAt(kSweepPause / 2, kEscape);
    const Next next = runIntro(t.game);
    EXPECT_EQ(next.screen, ScreenId::examination);
    EXPECT_LT(t.device.nowMicros(), kSweepPause);
    EXPECT_TRUE(rowIsBlank(t, 10));
    EXPECT_TRUE(rowIsBlank(t, 13));
    EXPECT_FALSE(t.game.graphicsFailed);
    EXPECT_EQ(t.screen().pixels.foregroundColour, 1); // blue
}

TEST(Intro, CInTheLastPauseOpensTheStatusScreenWithTheProgramStartValues) {
    TestGame t;
    t.device.typeKeyAt(15 * kSweepPause + kSweepPause / 2, "c");
    EXPECT_EQ(runIntro(t.game), statusScreen(ColoursFirst::yes));
    EXPECT_FALSE(t.screen().pixels.graphicsMode);
    EXPECT_EQ(litPixels(t.screen().pixels), 0);
    // Every earlier credit is covered: only the last two lines stand, within their places.
    for (int row = 1; row <= 25; ++row) {
        const std::string text = t.row(row);
        if (row == 10) {
            EXPECT_EQ(text.substr(0, 24), std::string(24, ' '));
            EXPECT_EQ(text.substr(53), std::string(27, ' '));
        } else if (row == 13) {
            EXPECT_EQ(text.substr(0, 27), std::string(27, ' '));
            EXPECT_EQ(text.substr(45), std::string(35, ' '));
        } else {
            EXPECT_TRUE(rowIsBlank(t, row)) << row;
        }
    }
    const CareerState& c = t.game.career;
    EXPECT_EQ(c.money + c.age + c.rhetoric + c.philosophy + c.authority + c.goldPrice, 0);
    EXPECT_EQ(c.lastOffice + c.familyName + c.fullName, "");
}

TEST(Intro, CFromTheProgramStartShowsTheStatusScreenInItsOwnColours) {
    TestGame t;
    t.device.typeKeyAt(700'000, "c");
    EXPECT_THROW(runGame(t.game, {ScreenId::intro}), HeadlessOutOfKeys);
    EXPECT_EQ(t.row(5).substr(6, 18), "*** prospectus ***");
    EXPECT_EQ(t.row(7).substr(49, 18), "rhetorica:     0 %");
    EXPECT_EQ(t.screen().at(7, 50).foreground, 7);
    EXPECT_EQ(t.screen().at(7, 50).background, 1);
}

TEST(Intro, OtherKeysDoNotReachTheExamination) {
    for (bool pixels : {true, false}) {
        TestGame t;
        t.device.showsPixels = pixels;
        t.device.typeText("Cx");
        t.device.typeKeyAt(20'000'000, "\r");
        const Next next = runIntro(t.game);
        EXPECT_EQ(next.screen, ScreenId::examination);
        EXPECT_EQ(t.device.keysLeft(), 0u);
        EXPECT_EQ(t.game.graphicsFailed, !pixels);
        EXPECT_EQ(t.device.nowMicros(), 16 * (pixels ? kSweepPause : kPlainPause));
        EXPECT_EQ(t.screen().pixels.graphicsMode, pixels);
        for (int row = 1; row <= 25; ++row) EXPECT_TRUE(rowIsBlank(t, row)) << row;
    }
}

} // namespace
