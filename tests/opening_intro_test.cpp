#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// The screen while a pause runs: the line just printed with what stands from before, the
// blanks that wipe a longer line, and the last page. The 16 pauses take their whole time.
TEST(Intro, PausesShowThePagesPrintedSoFar) {
    RecordingGame recorded;
    RecordingDevice& device = recorded.device;
    device.showsPixels = false; // plain waits: a new screen only where a line is printed
    EXPECT_EQ(runIntro(recorded.game).screen, ScreenId::examination);
    EXPECT_EQ(device.nowMicros(), 16 * kPlainPause);
    struct Case {
        int pause;
        const char* golden;
    };
    for (Case c : {Case{2, "intro_pause_02.txt"}, Case{6, "intro_pause_06.txt"},
                   Case{11, "intro_pause_11.txt"}, Case{15, "intro_pause_15.txt"}}) {
        std::size_t frame = 0;
        while (frame + 1 < device.shown.size() &&
               device.shownAt[frame + 1] < (c.pause + 1) * kPlainPause)
            ++frame;
        ASSERT_LT(frame, device.shown.size());
        expectGoldenScreen(screenText(device.shown[frame]), c.golden);
    }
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

// A device that counts the game's sleeps: waits that let the clock move on.
struct SleepCountingDevice : RecordingDevice {
    int sleeps = 0;
    bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) override {
        if (deadlineMicros < 0 || deadlineMicros > nowMicros()) ++sleeps;
        return RecordingDevice::runUntil(deadlineMicros, stopAtNewKey);
    }
};
using SleepCountingGame = DevicesAndGame<SleepCountingDevice>;

// The screen texts in the order they were shown, each with its time.
std::vector<std::pair<std::int64_t, std::string>> pagesShown(const RecordingDevice& device) {
    std::vector<std::pair<std::int64_t, std::string>> pages;
    for (std::size_t i = 0; i < device.shown.size(); ++i) {
        std::string text = screenText(device.shown[i]);
        if (pages.empty() || pages.back().second != text)
            pages.emplace_back(device.shownAt[i], std::move(text));
    }
    return pages;
}

int upperLineEnd(const PixelSurface& pixels) {
    int x = 0;
    while (x < 640 && pixelLit(pixels, x, 50)) ++x;
    return x;
}

// Nobody sees a minimised window or a hidden tab: the intro waits for the end of each pause
// instead of stepping the sweep, and shows the same pages at the same times.
TEST(IntroUnseen, ThePagesComeAtTheirTimesWithoutTheSweepSteppingMeanwhile) {
    SleepCountingGame seen;
    SleepCountingGame unseen;
    unseen.device.hideBetween(0, 20 * kSweepPause);
    for (SleepCountingGame* t : {&seen, &unseen}) {
        EXPECT_EQ(runIntro(t->game).screen, ScreenId::examination);
        EXPECT_EQ(t->device.nowMicros(), 16 * kSweepPause);
    }
    EXPECT_EQ(pagesShown(unseen.device), pagesShown(seen.device));
    EXPECT_GT(seen.device.sleeps, 16 * 100) << "about 107 display frames a pause";
    EXPECT_EQ(seen.device.unseenWaits, 0);
    // One wait a pause, for its end.
    EXPECT_EQ(unseen.device.sleeps + unseen.device.unseenWaits, 16);
    EXPECT_EQ(litPixels(unseen.screen().pixels), litPixels(seen.screen().pixels));
}

// Seen again, the first picture shows the sweep where the clock has got to (within the frame
// being drawn), never where it stood when it was hidden; a key is taken at its time.
TEST(IntroUnseen, SeenAgainTheSweepStandsWhereTheClockPutsIt) {
    const std::int64_t seenAgain = 300 * kSweepStepMicros;
    RecordingGame t;
    t.device.hideBetween(0, seenAgain);
    t.device.typeKeyAt(kSweepPause + kSweepPause / 2, kEscape);
    ASSERT_TRUE(enterGraphicsMode(t.console()));
    EXPECT_FALSE(introPause(t.game).has_value());
    std::size_t first = 0;
    while (first < t.device.shown.size() && t.device.shownAt[first] < seenAgain) ++first;
    ASSERT_LT(first, t.device.shown.size());
    EXPECT_EQ(t.device.shownAt[first], seenAgain);
    const int end = upperLineEnd(t.device.shown[first].pixels);
    EXPECT_GE(end, 300);
    EXPECT_LE(end, 300 + kDisplayFrameMicros / kSweepStepMicros + 1);

    // Hidden through the next pause, Escape ends it at the key's own time.
    t.device.hideBetween(kSweepPause, 2 * kSweepPause);
    const std::optional<Next> leave = introPause(t.game);
    ASSERT_TRUE(leave.has_value());
    EXPECT_EQ(leave->screen, ScreenId::examination);
    EXPECT_EQ(t.device.nowMicros(), kSweepPause + kSweepPause / 2);
}

} // namespace
