// The browser's tone generator: the queue drains with the same timing whether Web Audio
// plays it, has not started yet, is muted, or stops in the middle of a tone, and the audio
// thread gets every tone ahead of its time at the frames where the voice sounds it.

#include <gtest/gtest.h>

#include <vector>

#include "editions/web/web_tone_output.h"
#include "testing/headless_device.h"

namespace {

constexpr int kRate = 48000;
constexpr Tone kQuarterSecond{440, 100}; // 100 units of 2.5 ms: 12000 samples

// The page as the generator sees it: whether it allows sound, Web Audio's clock, and what
// reached the audio thread.
struct Page {
    bool allowsSound = false;
    int wakes = 0;
    int rests = 0;
    int forgets = 0;
    std::int64_t audioFrame = 0;
    std::vector<ScheduledTone> scheduled;
    WebAudioControl control() {
        return {[this] {
                    ++wakes;
                    return allowsSound;
                },
                [this] { ++rests; }, [this] { return audioFrame; },
                [this](const ScheduledTone& tone) { scheduled.push_back(tone); },
                [this] { ++forgets; }};
    }
};

struct Generator {
    explicit Generator(bool allowsSound, int rate = kRate)
        : output(device, rate, [&] {
              page.allowsSound = allowsSound;
              return page.control();
          }()) {}

    // The clock to the given time from the start, in microseconds.
    void at(std::int64_t micros) { sleepMicros(device, micros - device.nowMicros()); }

    HeadlessDevice device;
    Page page;
    WebToneOutput output;
};

TEST(WebToneOutput, WithoutWebAudioTheClockDrainsTheQueueInTheTonesTime) {
    Generator g(false);
    ASSERT_TRUE(g.output.tryQueue(kQuarterSecond));
    ASSERT_TRUE(g.output.tryQueue({0, 40}));
    EXPECT_EQ(g.page.wakes, 2); // asked each time, refused each time
    g.at(249'999);
    EXPECT_EQ(g.output.unfinished(), 2);
    EXPECT_EQ(g.output.waiting(), 1);
    g.at(250'100); // the silence has begun with the next sample
    EXPECT_EQ(g.output.unfinished(), 1);
    EXPECT_EQ(g.output.waiting(), 0);
    g.at(349'999);
    EXPECT_EQ(g.output.unfinished(), 1);
    g.at(350'000);
    EXPECT_EQ(g.output.unfinished(), 0);
    EXPECT_TRUE(g.page.scheduled.empty());
    EXPECT_EQ(g.output.hearing(), ToneHearing::unheard); // so the device's bell rings
}

TEST(WebToneOutput, AToneWaitsForWebAudioToStartAndSoundsOnItsClock) {
    Generator g(true);
    g.page.audioFrame = 7'000; // Web Audio's clock has its own origin
    ASSERT_TRUE(g.output.tryQueue(kQuarterSecond));
    ASSERT_TRUE(g.output.tryQueue(kQuarterSecond));
    EXPECT_EQ(g.page.wakes, 1); // once, while starting
    g.at(150'000);
    EXPECT_EQ(g.output.waiting(), 2) << "nothing may go unheard while Web Audio starts";
    g.output.setPlaying(true);
    const std::vector<ScheduledTone> both{{7'000, 19'000, 440}, {19'000, 31'000, 440}};
    EXPECT_EQ(g.page.scheduled, both);
    g.at(900'000); // the device's clock no longer counts
    EXPECT_EQ(g.output.unfinished(), 2);
    g.page.audioFrame = 19'000;
    EXPECT_EQ(g.output.unfinished(), 1);
    g.page.audioFrame = 30'999;
    EXPECT_EQ(g.output.unfinished(), 1);
    g.page.audioFrame = 31'000;
    EXPECT_EQ(g.output.unfinished(), 0);
    EXPECT_EQ(g.output.hearing(), ToneHearing::heard);
    EXPECT_EQ(g.output.statistics().tonesScheduled, 2u);
    EXPECT_EQ(g.output.statistics().framesScheduled, 24'000u);
}

// Each entry of a run ends where the wave ends it, counted from the run's start: at 44100 Hz
// one unit is 110.25 samples. A run goes on while an entry is queued before it ran dry.
TEST(WebToneOutput, EntriesOfARunFollowBackToBackAndANewRunBeginsWithTheNextSample) {
    Generator g(true, 44100);
    g.page.audioFrame = 1'000;
    g.output.setPlaying(true);
    for (int hertz : {440, 0, 660, 880}) ASSERT_TRUE(g.output.tryQueue({hertz, 1}));
    g.page.audioFrame = 1'441;
    EXPECT_EQ(g.output.unfinished(), 0);
    ASSERT_TRUE(g.output.tryQueue({500, 1})); // the run has not ended yet
    g.page.audioFrame = 3'000;
    EXPECT_EQ(g.output.unfinished(), 0); // and now it has
    ASSERT_TRUE(g.output.tryQueue({600, 2}));
    const std::vector<ScheduledTone> expected{{1'000, 1'110, 440}, {1'110, 1'220, 0},
                                              {1'220, 1'330, 660}, {1'330, 1'441, 880},
                                              {1'441, 1'551, 500}, {3'000, 3'220, 600}};
    EXPECT_EQ(g.page.scheduled, expected);
    g.page.audioFrame = 3'219;
    EXPECT_EQ(g.output.unfinished(), 1);
    g.page.audioFrame = 3'220;
    EXPECT_EQ(g.output.unfinished(), 0);
}

TEST(WebToneOutput, WebAudioThatStartsInTheMiddleOfAToneTakesItsRestAndWhatWaits) {
    Generator g(false); // no gesture yet: the clock runs the tones in silence
    ASSERT_TRUE(g.output.tryQueue({440, 400})); // one second
    ASSERT_TRUE(g.output.tryQueue({0, 40}));
    ASSERT_TRUE(g.output.tryQueue({880, 40}));
    g.at(250'000);
    EXPECT_EQ(g.output.unfinished(), 3);
    g.page.audioFrame = 5'000;
    g.output.setPlaying(true);
    const std::vector<ScheduledTone> rest{
        {5'000, 41'000, 440}, {41'000, 45'800, 0}, {45'800, 50'600, 880}};
    EXPECT_EQ(g.page.scheduled, rest);
    g.page.audioFrame = 45'800;
    EXPECT_EQ(g.output.unfinished(), 1);
    g.page.audioFrame = 50'600;
    EXPECT_EQ(g.output.unfinished(), 0);
}

TEST(WebToneOutput, WebAudioThatDoesNotStartLeavesTheToneToTheClockAfterAFifthOfASecond) {
    Generator g(true);
    ASSERT_TRUE(g.output.tryQueue(kQuarterSecond));
    g.at(199'999);
    EXPECT_EQ(g.output.waiting(), 1);
    g.at(200'000);
    EXPECT_EQ(g.output.unfinished(), 1);
    g.at(449'999);
    EXPECT_EQ(g.output.unfinished(), 1);
    g.at(450'000);
    EXPECT_EQ(g.output.unfinished(), 0);
}

TEST(WebToneOutput, ToneThatWebAudioStopsPlayingEndsOnTheClockWhenItWouldHave) {
    Generator g(true);
    ASSERT_TRUE(g.output.tryQueue({440, 400})); // one second
    g.output.setPlaying(true);
    g.page.audioFrame = 24'000; // half of it sounds
    g.at(500'000);
    g.page.allowsSound = false; // the player mutes
    g.output.setPlaying(false);
    EXPECT_EQ(g.page.forgets, 1) << "the audio thread must not play on when Web Audio resumes";
    EXPECT_EQ(g.page.wakes, 2) << "the tone still due asks for Web Audio again";
    g.page.audioFrame = 90'000; // Web Audio's clock no longer counts
    g.at(999'999);
    EXPECT_EQ(g.output.unfinished(), 1);
    g.at(1'000'000);
    EXPECT_EQ(g.output.unfinished(), 0);
    EXPECT_EQ(g.output.hearing(), ToneHearing::unheard);
}

TEST(WebToneOutput, WebAudioRestsAfterTwoSecondsOfSilenceAndOnlyOnce) {
    Generator g(true);
    g.output.setPlaying(true);
    ASSERT_TRUE(g.output.tryQueue(kQuarterSecond)); // ends at frame 12000
    g.page.audioFrame = 12'000 + 2 * kRate - 1;
    g.output.audioReport({12'000, 1, 300});
    EXPECT_EQ(g.page.rests, 0);
    g.page.audioFrame = 12'000 + 2 * kRate;
    g.output.audioReport({12'000, 1, 300});
    EXPECT_EQ(g.page.rests, 1);
    g.page.audioFrame += kRate;
    g.output.audioReport({12'000, 1, 300});
    EXPECT_EQ(g.page.rests, 1);
    EXPECT_EQ(g.output.hearing(), ToneHearing::heard); // until the page says it stopped
    const WebToneStatistics& played = g.output.statistics();
    EXPECT_EQ(played.framesPlayed, 12'000u);
    EXPECT_EQ(played.gaps, 1u);
    EXPECT_EQ(played.longestGapFrames, 300u);
}

} // namespace
