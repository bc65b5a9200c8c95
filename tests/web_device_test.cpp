// The browser's device on a page with a virtual clock: keys in order, waits that are one
// wait for the event while nothing changes, blinking that wakes only at its turns, and a
// quickly changing screen drawn at most once a display frame, its last picture always.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "career/game.h"
#include "console/graphics.h"
#include "console/pauses.h"
#include "console/printing.h"
#include "console/screen.h"
#include "console/screen_text.h"
#include "editions/web/web_device.h"
#include "opening/intro.h"
#include "testing/headless_file_system.h"
#include "testing/headless_tone_output.h"
#include "testing/scripted_dice.h"

namespace {

struct Wait {
    double millis;
    bool forKey;
};

// A page whose waits pass at once on a virtual clock; keys arrive at the times scripted, and
// a display frame asked for is drawn at the next refresh of the page, during a wait.
struct FakePage {
    static constexpr std::int64_t kRefreshMicros = 16'667;
    std::int64_t now = 0;
    std::vector<Wait> waits;
    std::vector<RgbaFrame> frames;
    std::vector<std::int64_t> frameTimes;
    std::vector<std::pair<int, int>> rowsShown;    // the frame rows of each put, top and bottom
    std::vector<std::string> texts;                // the screen's text, each time it was given
    std::multimap<std::int64_t, std::string> keys; // due time -> key
    bool frameWanted = false;
    WebDevice* device = nullptr;

    WebPage page() {
        return {[this](const RgbaFrame& frame, int top, int bottom) {
                    frames.push_back(frame);
                    frameTimes.push_back(now);
                    rowsShown.emplace_back(top, bottom);
                },
                [this](double millis, bool forKey, std::int64_t frameDue) {
                    return wait(millis, forKey, frameDue);
                },
                [this] { return now; }, [this](const std::string& text) { texts.push_back(text); },
                [this] { frameWanted = true; }};
    }

    std::int64_t wait(double millis, bool forKey, std::int64_t frameDue) {
        waits.push_back({millis, forKey});
        std::int64_t until = millis < 0 ? -1 : now + static_cast<std::int64_t>(millis * 1000);
        // A wait for a display frame ends at the first refresh of its time or later.
        if (frameDue >= 0)
            until = (frameDue + kRefreshMicros - 1) / kRefreshMicros * kRefreshMicros;
        for (;;) {
            const std::int64_t keyDue = keys.empty() ? -1 : keys.begin()->first;
            const std::int64_t refresh = (now / kRefreshMicros + 1) * kRefreshMicros;
            if (frameWanted && (keyDue < 0 || refresh < keyDue) &&
                (until < 0 || refresh <= until)) {
                now = refresh;
                frameWanted = false;
                device->flush(); // the browser's display frame, in the middle of the wait
                continue;
            }
            if (keyDue >= 0 && (until < 0 || keyDue <= until)) {
                now = std::max(now, keyDue);
                device->addKey(keys.begin()->second);
                keys.erase(keys.begin());
                return -1; // a key ends any wait; the device only looks for it when it asked
            }
            if (until < 0) throw std::runtime_error("a wait without end and no key to come");
            now = until;
            return frameDue >= 0 ? until : -1;
        }
    }
};

struct PageDevice {
    PageDevice() : device(page.page()) { page.device = &device; }
    FakePage page;
    WebDevice device;
};

Screen screenWith(char character, bool blink = false) {
    Screen screen;
    screen.at(5, 11).character = static_cast<std::uint8_t>(character);
    screen.at(5, 11).blink = blink;
    screen.revision = static_cast<std::uint64_t>(character) * 2 + (blink ? 1 : 0);
    return screen;
}

TEST(WebDevice, KeysComeInOrderAndALookDoesNotWait) {
    PageDevice p;
    p.device.addKey("a");
    p.device.addKey(std::string{'\0', 59});
    EXPECT_EQ(readKey(p.device, 0), "a");
    EXPECT_EQ(readKey(p.device, -1), std::string({'\0', 59}));
    EXPECT_EQ(readKey(p.device, 0), "");
    EXPECT_TRUE(p.page.waits.empty());
}

TEST(WebDevice, AWaitForAKeyAtAStillScreenIsOneWaitForTheEvent) {
    PageDevice p;
    p.device.present(screenWith('x'));
    p.page.keys.insert({5'000'000, "q"});
    EXPECT_EQ(readKey(p.device, -1), "q");
    ASSERT_EQ(p.page.waits.size(), 1u);
    EXPECT_LT(p.page.waits[0].millis, 0);
    EXPECT_TRUE(p.page.waits[0].forKey);
    EXPECT_EQ(p.page.frames.size(), 1u) << "drawn once, at the page's next display frame";
}

TEST(WebDevice, WhileSomethingBlinksTheWaitWakesOnlyAtTheBlinksTurns) {
    PageDevice p;
    p.page.now = 1; // just after a turn
    p.device.present(screenWith('x', true));
    p.page.keys.insert({1'000'000, "q"});
    EXPECT_EQ(readKey(p.device, -1), "q");
    const double halfMillis = kCellBlinkHalfMicros / 1000.0;
    // One second holds four turns; the wait that the key ends is the fifth.
    ASSERT_EQ(p.page.waits.size(), 5u);
    for (const Wait& w : p.page.waits) {
        EXPECT_GT(w.millis, halfMillis - 1);
        EXPECT_LE(w.millis, halfMillis);
    }
    ASSERT_EQ(p.page.frames.size(), 5u) << "the first picture and one per turn";
    for (std::size_t i = 1; i < p.page.frames.size(); ++i)
        EXPECT_NE(p.page.frames[i].bytes, p.page.frames[i - 1].bytes) << "turn " << i;
}

TEST(WebDevice, AQuicklyChangingScreenIsDrawnOncePerDisplayFrameAndItsLastPictureAlways) {
    PageDevice p;
    p.page.now = 100'000;
    Screen last;
    for (char c = 'a'; c <= 'z'; ++c) { // 26 pictures, one every millisecond
        last = screenWith(c);
        p.device.present(last);
        sleepMicros(p.device, 1000);
    }
    p.page.keys.insert({p.page.now + 1'000'000, "q"});
    EXPECT_EQ(readKey(p.device, -1), "q");
    EXPECT_GE(p.page.frames.size(), 2u);
    EXPECT_LE(p.page.frames.size(), 3u) << "26 ms of changes in frames of 16 ms";
    EXPECT_EQ(p.page.waits.size(), 27u) << "the game wakes for its own waits alone, not to draw";
    RgbaFrame expected;
    renderFrame(last, BlinkPhase{}, expected);
    EXPECT_EQ(p.page.frames.back().bytes, expected.bytes);
}

// Nobody sees a hidden tab: the intro's changes draw nothing there, while the game's time
// goes on, and the tab is drawn whole once it is shown again.
TEST(WebDevice, AHiddenPageDrawsNothingUntilItIsShownAgain) {
    PageDevice p;
    p.device.present(screenWith('a'));
    sleepMicros(p.device, 40'000);
    ASSERT_EQ(p.page.frames.size(), 1u);
    p.device.setPageShown(false);
    for (char c = 'b'; c <= 'z'; ++c) {
        p.device.present(screenWith(c, true));
        sleepMicros(p.device, 50'000);
    }
    EXPECT_EQ(p.page.frames.size(), 1u);
    EXPECT_EQ(p.page.now, 40'000 + 25 * 50'000) << "the clock goes on";
    // A screen that only animates waits for its deadline, a key or the tab being shown.
    const std::size_t waits = p.page.waits.size();
    EXPECT_TRUE(p.device.runWhileUnseen(p.page.now + 1'000'000));
    ASSERT_EQ(p.page.waits.size(), waits + 1);
    EXPECT_EQ(p.page.waits.back().millis, 1000.0);
    EXPECT_TRUE(p.page.waits.back().forKey);
    EXPECT_EQ(p.page.frames.size(), 1u);

    p.device.setPageShown(true);
    EXPECT_FALSE(p.device.runWhileUnseen(p.page.now + 1'000'000)) << "seen: no wait";
    EXPECT_EQ(p.page.waits.size(), waits + 1);
    sleepMicros(p.device, 20'000);
    ASSERT_EQ(p.page.frames.size(), 2u);
    RgbaFrame expected;
    renderFrame(screenWith('z', true),
                visibleBlinkPhase(screenWith('z', true), p.page.frameTimes.back()), expected);
    EXPECT_EQ(p.page.frames.back().bytes, expected.bytes);
}

// The player's choice of 9-dot cells on the page: the whole canvas at once at the frame's new
// width, then only what changes, in those cells.
TEST(WebDevice, TheChosenCellsRedrawTheWholeCanvasAtTheirWidth) {
    PageDevice p;
    p.device.present(screenWith('a'));
    p.device.flush();
    ASSERT_EQ(p.page.frames.size(), 1u);
    EXPECT_EQ(p.page.frames[0].width, 640);

    p.device.setTextCells(TextCells::nineDots);
    p.device.flush();
    ASSERT_EQ(p.page.frames.size(), 2u);
    RgbaFrame expected;
    renderFrame(screenWith('a'), BlinkPhase{}, expected, TextCells::nineDots);
    EXPECT_EQ(p.page.frames[1].width, 720);
    EXPECT_EQ(p.page.frames[1].bytes, expected.bytes);
    EXPECT_EQ(p.page.rowsShown[1], std::make_pair(0, 400));

    p.device.setTextCells(TextCells::nineDots); // no change, nothing drawn
    p.device.flush();
    EXPECT_EQ(p.page.frames.size(), 2u);

    p.device.present(screenWith('b'));
    p.device.flush();
    ASSERT_EQ(p.page.frames.size(), 3u);
    renderFrame(screenWith('b'), BlinkPhase{}, expected, TextCells::nineDots);
    EXPECT_EQ(p.page.frames[2].bytes, expected.bytes);
    EXPECT_EQ(p.page.rowsShown[2], std::make_pair(64, 80)) << "row 5 alone";

    p.device.setTextCells(TextCells::eightDots);
    p.device.flush();
    ASSERT_EQ(p.page.frames.size(), 4u);
    EXPECT_EQ(p.page.frames[3].width, 640);
    EXPECT_EQ(p.page.rowsShown[3], std::make_pair(0, 400));
}

// Screen readers read the text of the screen the canvas shows: it goes to the page with the
// first frame and again only when a character changed, not at frames of colours, blinking or
// pixels alone (the intro's sweep).
TEST(WebDevice, TheScreensTextGoesToThePageWhenItReadsDifferently) {
    PageDevice p;
    Screen screen = screenWith('a');
    screen.at(1, 1).character = 0x82; // é
    screen.at(1, 2).character = 0xCD; // ═
    p.device.present(screen);
    p.device.flush();
    ASSERT_EQ(p.page.texts.size(), 1u);
    EXPECT_EQ(p.page.texts[0], screenText(screen));
    EXPECT_EQ(p.page.texts[0].substr(0, 5), "é═");

    screen.at(1, 1).foreground = 14;
    screen.at(5, 11).blink = true;
    screen.pixels.graphicsMode = true;
    setPixel(screen.pixels, 100, 50, true);
    ++screen.revision;
    p.device.present(screen);
    p.device.flush();
    EXPECT_EQ(p.page.frames.size(), 2u) << "the canvas changed";
    EXPECT_EQ(p.page.texts.size(), 1u) << "the text did not";

    screen.at(5, 11).character = 'b';
    ++screen.revision;
    p.device.present(screen);
    sleepMicros(p.device, 100'000);
    ASSERT_EQ(p.page.texts.size(), 2u);
    EXPECT_EQ(p.page.texts[1], screenText(screen));
}

// The intro's sweep on the page: the game wakes at each display frame and runs the steps due
// at its time, so every refresh while the line grows shows it, each standing the same time
// ahead of its frame (the steps of one display frame of the game), never two frames' steps
// fallen between two pictures.
TEST(WebDevice, TheSweepShowsAtEachRefreshTheStepsDueAtItsTime) {
    PageDevice p;
    p.page.now = 1'000'123; // the page's clock runs apart from its refreshes
    HeadlessToneOutput tones{p.device};
    HeadlessFileSystem files;
    ScriptedDice dice{p.device};
    Game game{p.device, tones, files, dice};
    ASSERT_TRUE(enterGraphicsMode(game.console));
    const std::int64_t start = p.page.now;
    EXPECT_FALSE(introPause(game).has_value());

    constexpr int kUpperLineRow = 100;                 // pixel row 50, doubled
    std::vector<std::pair<std::int64_t, int>> growing; // the picture's time, the line's length
    for (std::size_t i = 0; i < p.page.frames.size(); ++i) {
        if (p.page.rowsShown[i].first > kUpperLineRow ||
            p.page.rowsShown[i].second <= kUpperLineRow)
            continue;
        const RgbaFrame& frame = p.page.frames[i];
        int lit = 0;
        for (int x = 0; x < frame.width; ++x) {
            const std::uint8_t* pixel = &frame.bytes[(kUpperLineRow * frame.width + x) * 4];
            lit += pixel[0] + pixel[1] + pixel[2] > 0 ? 1 : 0;
        }
        if (lit >= 600) break; // the line soon turns back: its pictures mix two passes
        // A later put at the same refresh replaces what the frame shows.
        if (!growing.empty() && growing.back().first == p.page.frameTimes[i]) growing.pop_back();
        growing.emplace_back(p.page.frameTimes[i], lit);
    }
    ASSERT_GE(growing.size(), 20u) << "the first pass lasts 21 refreshes";
    for (std::size_t i = 1; i < growing.size(); ++i)
        EXPECT_EQ(growing[i].first - growing[i - 1].first, FakePage::kRefreshMicros)
            << "no refresh without its picture, picture " << i;
    for (const auto& [micros, lit] : growing) {
        const std::int64_t ahead = lit * kSweepStepMicros - (micros - start);
        EXPECT_GE(ahead, kDisplayFrameMicros - kSweepStepMicros) << "at " << micros;
        EXPECT_LE(ahead, kDisplayFrameMicros + kSweepStepMicros) << "at " << micros;
    }
}

// Counted pauses after a change (the victory's 45 flashes of 25 ms each) keep their length
// on the page: the display's frames wake only the animation, or each flash would last until
// the refresh after its time.
TEST(WebDevice, ACountedPauseAfterAChangeLastsItsOwnTime) {
    PageDevice p;
    HeadlessToneOutput tones{p.device};
    HeadlessFileSystem files;
    ScriptedDice dice{p.device};
    Game game{p.device, tones, files, dice};
    const std::int64_t start = p.page.now;
    constexpr int kFlashes = 45;
    constexpr int kFlashSteps = 100;
    for (int flash = 0; flash < kFlashes; ++flash) {
        printText(game.console, flash % 2 == 0 ? "a" : "b", LineEnd::no);
        countPause(game.console, kFlashSteps);
    }
    EXPECT_EQ(p.page.now - start, kFlashes * kFlashSteps * kCountPauseStepMicros);
    EXPECT_GE(p.page.frames.size(), static_cast<std::size_t>(kFlashes) / 2)
        << "the flashes are drawn";
}

TEST(WebDevice, AWaitForANewKeyPassesOverTheKeysAlreadyWaitingAndLeavesThem) {
    PageDevice p;
    p.device.addKey("a");
    EXPECT_FALSE(awaitNewKey(p.device, 1'000'000));
    EXPECT_EQ(p.page.now, 1'000'000);
    p.page.keys.insert({1'400'000, "b"});
    EXPECT_TRUE(awaitNewKey(p.device, 1'000'000));
    EXPECT_EQ(p.page.now, 1'400'000) << "the new key ends the wait at once";
    EXPECT_EQ(readKey(p.device, 0), "a");
    EXPECT_EQ(readKey(p.device, 0), "b");
}

} // namespace
