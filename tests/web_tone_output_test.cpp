// The browser's tone generator: the queue drains with the same timing whether Web Audio
// plays it, has not started yet, is muted, or stops in the middle of a tone.

#include <gtest/gtest.h>

#include "editions/web/web_tone_output.h"
#include "testing/headless_device.h"

namespace {

constexpr int kRate = 48000;
constexpr Tone kQuarterSecond{440, 100}; // 100 units of 2.5 ms: 12000 samples

struct Page {
    bool allowsSound = false;
    int wakes = 0;
    int rests = 0;
    WebAudioControl control() {
        return {[this] {
                    ++wakes;
                    return allowsSound;
                },
                [this] { ++rests; }};
    }
};

struct Generator {
    explicit Generator(bool allowsSound)
        : output(device, kRate, [&] {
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
    EXPECT_EQ(g.output.framesPlayed(), 0u);
    EXPECT_EQ(g.output.hearing(), ToneHearing::unheard); // so the device's bell rings
}

TEST(WebToneOutput, AToneWaitsForWebAudioToStartAndSoundsThere) {
    Generator g(true);
    ASSERT_TRUE(g.output.tryQueue(kQuarterSecond));
    ASSERT_TRUE(g.output.tryQueue(kQuarterSecond));
    EXPECT_EQ(g.page.wakes, 1); // once, while starting
    g.at(150'000);
    EXPECT_EQ(g.output.waiting(), 2) << "nothing may go unheard while Web Audio starts";
    const float* samples = g.output.fill(12'000);
    EXPECT_EQ(g.output.unfinished(), 1);
    EXPECT_EQ(g.output.framesPlayed(), 12'000u);
    EXPECT_FLOAT_EQ(std::abs(samples[0]), kSquareAmplitude / 32768.0f);
    EXPECT_FLOAT_EQ(std::abs(samples[11'999]), kSquareAmplitude / 32768.0f);
    g.output.fill(12'000);
    EXPECT_EQ(g.output.unfinished(), 0);
    EXPECT_EQ(g.output.framesPlayed(), 24'000u);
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
    g.output.fill(24'000); // half of it sounds
    g.at(500'000);
    g.page.allowsSound = false; // the player mutes
    g.output.setPlaying(false);
    EXPECT_EQ(g.page.wakes, 2) << "the tone still due asks for Web Audio again";
    g.at(999'999);
    EXPECT_EQ(g.output.unfinished(), 1);
    g.at(1'000'000);
    EXPECT_EQ(g.output.unfinished(), 0);
    EXPECT_EQ(g.output.framesPlayed(), 24'000u);
}

TEST(WebToneOutput, WebAudioRestsAfterTwoSecondsOfSilenceAndOnlyOnce) {
    Generator g(true);
    g.output.setPlaying(true);
    ASSERT_TRUE(g.output.tryQueue(kQuarterSecond));
    g.output.fill(12'000);
    int frames = 0;
    for (; frames < 2 * kRate - 512; frames += 512) g.output.fill(512);
    EXPECT_EQ(g.page.rests, 0);
    g.output.fill(512);
    EXPECT_EQ(g.page.rests, 1);
    g.output.fill(512);
    EXPECT_EQ(g.page.rests, 1);
    EXPECT_EQ(g.output.hearing(), ToneHearing::heard); // through Web Audio
}

} // namespace
