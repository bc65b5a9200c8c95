// The real output paths end to end: SDL's "disk" driver writes every block the audio callback
// produced into a file, and so does ALSA's "file" device every period the terminal's card
// wrote; the file is read back and measured against the rules.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

#include "career/tunes.h"
#include "console/console.h"
#include "console/sound.h"
#include "editions/sound_card/alsa_tone_output.h"
#include "editions/sound_card/sdl_tone_output.h"
#include "sdl_disk_audio.h"
#include "testing/real_clock_device.h"

namespace {

struct Segment {
    std::size_t start;
    std::size_t length;
    bool sounding;
};

std::vector<Segment> segmentsOf(const std::vector<std::int16_t>& s) {
    std::vector<Segment> runs;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool sounding = s[i] != 0;
        if (runs.empty() || runs.back().sounding != sounding) runs.push_back({i, 0, sounding});
        ++runs.back().length;
    }
    return runs;
}

// The frequency of a square wave from its zero crossings, and how far it may lie off when
// each crossing is known to within one sample.
struct Pitch {
    double hertz = 0;
    double tolerance = 0;
};

Pitch measurePitch(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to, int rate) {
    std::size_t first = 0;
    std::size_t last = 0;
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((s[i] > 0) == (s[i - 1] > 0)) continue;
        if (crossings++ == 0) first = i;
        last = i;
    }
    if (crossings < 3) return {};
    const double span = static_cast<double>(last - first);
    const double hertz = (crossings - 1) / 2.0 * rate / span;
    return {hertz, hertz / (span - 1)};
}

void waitForSilence(RealClockDevice& device, ToneOutput& output) {
    while (output.unfinished() > 0) sleepMicros(device, 1000);
    sleepMicros(device, 60'000); // a few blocks of idle silence between the parts
}

// The runs of a tune from runs[r] on: sounding notes and silences (two silences in a row
// make one), each as long as its units, each note at its pitch.
void expectTune(const std::vector<std::int16_t>& s, const std::vector<Segment>& runs, std::size_t r,
                const std::vector<Tone>& tune, int rate) {
    const std::int64_t perUnit = 120;
    std::vector<Tone> expected;
    for (const Tone& t : tune) {
        if (!expected.empty() && expected.back().hertz == 0 && t.hertz == 0)
            expected.back().units += t.units;
        else
            expected.push_back(t);
    }
    expected.pop_back(); // the closing silence runs on into the idle time
    ASSERT_GE(runs.size(), r + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Segment& run = runs[r + i];
        ASSERT_EQ(run.sounding, expected[i].hertz != 0) << "entry " << i;
        EXPECT_NEAR(static_cast<double>(run.length),
                    static_cast<double>(expected[i].units * perUnit), 1.0)
            << "entry " << i;
        if (!run.sounding) continue;
        const Pitch pitch = measurePitch(s, run.start, run.start + run.length, rate);
        EXPECT_NEAR(pitch.hertz, expected[i].hertz, pitch.tolerance) << "entry " << i;
    }
}

} // namespace

TEST(SdlDiskAudio, TheSirenAndATuneReachTheCardUnbrokenAtTheirPitchesAndLengths) {
    DiskAudio audio = openDiskAudio("vortan_disk_audio");
    std::unique_ptr<SdlToneOutput>& output = audio.output;
    ASSERT_TRUE(output) << "SDL's disk audio driver did not open";
    const int rate = output->sampleRate();
    ASSERT_EQ(rate, 48000);
    const std::int64_t perUnit = 120;
    output->start({});

    RealClockDevice device;
    Console console(device);
    Sound sound(*output);
    // In the background the queue runs ahead of the card, whatever the machine's load.
    sound.music.mode = MusicMode::background;
    sirenSweep(console, sound, Siren{2000, 550, 500});
    waitForSilence(device, *output);
    MusicState fresh;
    const std::vector<Tone> tune = readMusicString(tune::kElected, fresh).tones;
    sound.music = MusicState{};
    playMusic(console, sound, tune::kElected);
    waitForSilence(device, *output);

    const std::vector<std::int16_t> s = playedSamples(audio);
    std::vector<Segment> runs = segmentsOf(s);
    ASSERT_GE(runs.size(), 4u);
    std::size_t r = runs[0].sounding ? 0 : 1;

    // The siren: one unbroken run of 146 tones; each slice of it at its own pitch.
    const Segment siren = runs[r];
    ASSERT_TRUE(siren.sounding);
    std::int64_t units = 0;
    for (int f = 2000; f >= 550; f -= 10) {
        const std::int64_t tone = std::lround(500.0f / static_cast<float>(f) * 22.0f);
        const std::size_t from = siren.start + static_cast<std::size_t>(units * perUnit);
        units += tone;
        const std::size_t to = siren.start + static_cast<std::size_t>(units * perUnit);
        const Pitch pitch = measurePitch(s, from, to, rate);
        EXPECT_NEAR(pitch.hertz, f, pitch.tolerance) << "siren tone of " << f << " Hz";
    }
    EXPECT_EQ(units, 1435);
    EXPECT_NEAR(static_cast<double>(siren.length), static_cast<double>(units * perUnit), 1.0);
    // The wave never breaks off where one tone meets the next: no half period is shorter
    // than that of the highest tone nor longer than that of the lowest.
    for (std::size_t i = siren.start + 1, half = 1; i < siren.start + siren.length; ++i) {
        if ((s[i] > 0) == (s[i - 1] > 0)) {
            ++half;
            continue;
        }
        if (half != 1 && i - half > siren.start) {
            EXPECT_GE(half, 12u) << "at sample " << i;
            EXPECT_LE(half, 44u) << "at sample " << i;
        }
        half = 1;
    }

    // The tune: sounding notes and silences (two silences in a row make one).
    r += 2;
    ASSERT_FALSE(runs[r - 1].sounding);
    expectTune(s, runs, r, tune, rate);
}

// ALSA's "file" device writes each period to the file as the card takes it. Its "null" slave
// takes them at once rather than at a card's pace, so the tune is queued whole before the
// card starts, and what is checked is every sample the card is given, not the wall clock's
// time between the periods, which only a real card sets.
TEST(AlsaFileAudio, ATuneReachesTheCardAtItsPitchesAndLengths) {
    const std::string path =
        ::testing::TempDir() + "vortan_alsa_audio" + std::to_string(getpid()) + ".raw";
    std::unique_ptr<AlsaToneOutput> output =
        AlsaToneOutput::open("file:FILE=" + path + ",FORMAT=raw");
    ASSERT_TRUE(output) << "ALSA's file device did not open";
    ASSERT_EQ(output->sampleRate(), 48000);
    EXPECT_LT(output->periodFrames(), 720) << "longer than the siren's shortest tone";
    MusicState fresh;
    const std::vector<Tone> tune = readMusicString(tune::kElected, fresh).tones;
    for (const Tone& tone : tune) ASSERT_TRUE(output->tryQueue(tone));
    output->start({});
    while (output->unfinished() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    output.reset(); // the last period is in the file
    const std::vector<std::int16_t> s = takeRawSamples(path);
    expectTune(s, segmentsOf(s), 0, tune, 48000);
}
