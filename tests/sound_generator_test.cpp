#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer's count of the bytes allocated and not yet freed (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "console/console.h"
#include "console/sound.h"
#include "devices/square_voice.h"
#include "devices/square_wave.h"
#include "editions/native/silent_tone_output.h"
#include "editions/native/wav_recorder.h"
#include "testing/real_clock_device.h"

namespace {

// Renders everything queued, in blocks of the given size, and returns the samples.
std::vector<std::int16_t> renderAll(SquareWave& wave, ToneQueue& queue, int block) {
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> buffer(static_cast<std::size_t>(block));
    for (;;) {
        const int busy = wave.render(queue, buffer.data(), block);
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + busy);
        if (busy < block) return samples;
    }
}

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The header of a mono 16-bit WAV file whose sizes agree with its length.
void expectValidWav(const std::string& path, int rate, std::uint32_t samples) {
    const std::vector<std::uint8_t> b = fileBytes(path);
    ASSERT_EQ(b.size(), 44u + 2 * samples);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(le32(b, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le32(b, 16), 16u);
    EXPECT_EQ(le32(b, 20), 1u | 1u << 16); // PCM, one channel
    EXPECT_EQ(le32(b, 24), static_cast<std::uint32_t>(rate));
    EXPECT_EQ(le32(b, 28), static_cast<std::uint32_t>(2 * rate));
    EXPECT_EQ(le32(b, 32), 2u | 16u << 16); // two bytes a sample, 16 bits
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(le32(b, 40), 2 * samples);
}

// The bytes the program holds on the heap: every thread's under the sanitizers (the test
// build); else the main arena's and every large block's, which is where a growing record lands.
std::int64_t heapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

std::string tempPath(const char* name) {
    return ::testing::TempDir() + name + std::to_string(getpid()) + ".wav";
}

} // namespace

TEST(SquareWave, EntriesLastTheirUnitsExactlyWhateverTheRateAndBlock) {
    // At 44100 Hz a unit is 110.25 samples: the ends are counted from the run's start.
    struct Case {
        int rate;
        int block;
    };
    for (const Case c : {Case{48000, 512}, Case{44100, 512}, Case{44100, 7}, Case{22050, 4096}}) {
        ToneQueue queue;
        const std::vector<Tone> tones = {{440, 3}, {0, 1}, {523, 5}, {2000, 1}, {0, 2}, {300, 7}};
        for (const Tone& t : tones) ASSERT_TRUE(queue.tryPush(t));
        SquareWave wave(c.rate);
        const std::vector<std::int16_t> samples = renderAll(wave, queue, c.block);
        std::int64_t units = 0;
        std::int64_t start = 0;
        for (const Tone& t : tones) {
            units += t.units;
            const std::int64_t end = units * c.rate / 400;
            for (std::int64_t i = start; i < end; ++i) {
                if (t.hertz == 0) {
                    ASSERT_EQ(samples[i], 0) << c.rate << " Hz, sample " << i;
                } else {
                    ASSERT_EQ(std::abs(samples[i]), kSquareAmplitude) << c.rate << " Hz, " << i;
                }
            }
            start = end;
        }
        EXPECT_EQ(static_cast<std::int64_t>(samples.size()), start) << c.rate;
        EXPECT_EQ(queue.unfinished(), 0);
        EXPECT_FALSE(wave.sounding());
    }
}

TEST(SquareWave, CarriesThePhaseFromToneToTone) {
    // At 4000 samples a second a unit is 10 samples: a quarter period at 100 Hz, half of one
    // at 200 Hz. Carried over, the phase gives half periods of 15, 15 and 10 samples; a wave
    // that restarted with each tone would stay high for all 40.
    ToneQueue queue;
    for (const Tone t : {Tone{100, 1}, Tone{200, 1}, Tone{100, 1}, Tone{100, 1}}) queue.tryPush(t);
    SquareWave wave(4000);
    const std::vector<std::int16_t> s = renderAll(wave, queue, 16);
    ASSERT_EQ(s.size(), 40u);
    std::vector<int> runs{1};
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] == s[i - 1])
            ++runs.back();
        else
            runs.push_back(1);
    }
    EXPECT_EQ(runs, (std::vector<int>{15, 15, 10}));
    EXPECT_EQ(s.front(), kSquareAmplitude);
}

// A voice run on a clock catches up with what is due in blocks of its scratch size, says
// what each block held, and ends the run where the queue runs dry.
TEST(SquareVoice, RunsOnAClockInBlocksUntilTheQueueRunsDry) {
    SquareVoice voice(4000); // 10 samples a unit
    ASSERT_TRUE(voice.queue.tryPush({440, 3}));
    ASSERT_TRUE(voice.queue.tryPush({0, 2}));
    std::vector<std::int16_t> scratch(16);
    struct Held {
        int busy;
        bool runBegan;
        std::uint64_t entriesBegun;
        bool operator==(const Held&) const = default;
    };
    std::vector<Held> blocks;
    const auto take = [&](const std::int16_t*, const VoiceBlock& held) {
        blocks.push_back({held.busy, held.runBegan, held.entriesBegun});
    };
    std::int64_t rendered = 0;
    EXPECT_EQ(framesDue(voice, 5'000), 20);
    EXPECT_FALSE(renderUntil(voice, rendered, 20, scratch, take));
    EXPECT_EQ(rendered, 20);
    EXPECT_FALSE(renderUntil(voice, rendered, 45, scratch, take));
    EXPECT_EQ(voice.queue.unfinished(), 1) << "the silence sounds from sample 30";
    EXPECT_TRUE(renderUntil(voice, rendered, 100, scratch, take)) << "dry after sample 50";
    EXPECT_EQ(rendered, 61);
    EXPECT_EQ(blocks,
              (std::vector<Held>{
                  {16, true, 1}, {4, false, 0}, {16, false, 1}, {9, false, 0}, {5, false, 0}}));
    // The next entry begins a new run.
    ASSERT_TRUE(voice.queue.tryPush({440, 1}));
    rendered = 0;
    blocks.clear();
    EXPECT_FALSE(renderUntil(voice, rendered, 10, scratch, take));
    EXPECT_EQ(blocks, (std::vector<Held>{{10, true, 1}}));
}

TEST(WavRecorder, TheFileIsValidAfterEveryBlockAndWhenTheProcessIsKilled) {
    const std::string path = tempPath("vortan_sound_record");
    std::string error;
    {
        std::unique_ptr<WavRecorder> recorder = WavRecorder::create(path, 48000, error);
        ASSERT_TRUE(recorder) << error;
        expectValidWav(path, 48000, 0);
        const std::vector<std::int16_t> block(480, -1234);
        recorder->append(block.data(), block.size());
        expectValidWav(path, 48000, 480);
        recorder->append(block.data(), 20);
        expectValidWav(path, 48000, 500);
    }
    expectValidWav(path, 48000, 500);
    const std::vector<std::uint8_t> bytes = fileBytes(path);
    EXPECT_EQ(bytes[44], 0x2E); // -1234 is 0xFB2E, little-endian
    EXPECT_EQ(bytes[45], 0xFB);

    // Killed without any chance to close the file, it still holds what was appended.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string childError;
        std::unique_ptr<WavRecorder> recorder = WavRecorder::create(path, 44100, childError);
        const std::vector<std::int16_t> block(1000, 7);
        if (recorder) recorder->append(block.data(), block.size());
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    expectValidWav(path, 44100, 1000);
    std::remove(path.c_str());

    EXPECT_FALSE(WavRecorder::create("/nonexistent-dir/x.wav", 48000, error));
    EXPECT_NE(error.find("/nonexistent-dir/x.wav"), std::string::npos);
}

TEST(SilentToneOutput, KeepsTheTimingAndRecordsEverySample) {
    for (const bool muted : {true, false}) {
        SCOPED_TRACE(muted ? "muted" : "unmuted");
        const std::string path = tempPath(muted ? "vortan_sound_muted" : "vortan_sound_silent");
        std::string error;
        std::unique_ptr<WavRecorder> recorder = WavRecorder::create(path, 48000, error);
        ASSERT_TRUE(recorder) << error;
        RealClockDevice device;
        Console console(device);
        std::vector<std::int64_t> begins;
        std::int64_t started = 0;
        std::int64_t returned = 0;
        {
            // Read once the generator's thread has ended with the output.
            SilentToneOutput output(muted, recorder.get(),
                                    [&](std::int64_t at) { begins.push_back(at); });
            Sound sound(output);
            started = device.nowMicros();
            // Eight quarter notes and a rest, 1800 units: 4.5 s would be too long for a test, so
            // at length 32: 8 x 25 + 25 = 225 units, 0.5625 s.
            playMusic(console, sound, "mfmlo3l32cdefgabo4cp32");
            returned = device.nowMicros();
            beep(console, sound); // waits for the tune, then rings the bell
            beep(console, sound); // waits for the first bell and its gap
            while (output.unfinished() > 0) sleepMicros(device, 1000);
        }
        // Muted, the bell is only a tone of the generator; unmuted without a sound card the
        // terminal's bell rings as well, on the generator's time.
        EXPECT_EQ(device.bells, muted ? 0 : 2);
        // Eight notes, the rest, and each bell with its gap: no entry begins before the units
        // ahead of it have passed since the call, and the producer returned no sooner than the
        // rest began. These hold however busy the machine; how late a busy machine lets the
        // generator run is for the benchmark to tell.
        constexpr std::int64_t kEarlyMicros = 100; // a few samples
        const std::int64_t bell = kBellTone.units, gap = kBellGap.units;
        std::vector<std::int64_t> dueUnits;
        for (std::int64_t i = 0; i < 10; ++i) dueUnits.push_back(25 * i); // notes, rest, bell
        for (const std::int64_t after : {bell, gap, bell})
            dueUnits.push_back(dueUnits.back() + after);
        ASSERT_EQ(begins.size(), dueUnits.size());
        for (std::size_t i = 0; i < begins.size(); ++i) {
            EXPECT_GE(begins[i] - started, dueUnits[i] * kToneUnitMicros - kEarlyMicros)
                << "entry " << i;
            if (i > 0) {
                EXPECT_GE(begins[i], begins[i - 1]) << "entry " << i;
            }
        }
        EXPECT_GE(returned - started, 200 * kToneUnitMicros - kEarlyMicros);
        recorder.reset();
        // Every sample of the tune, the rest and the bells with their gaps, and nothing of the
        // idle time; the gap keeps the two bells apart in the recording too.
        const std::uint32_t units = static_cast<std::uint32_t>(225 + 2 * (bell + gap));
        expectValidWav(path, 48000, units * 120);
        const std::vector<std::uint8_t> bytes = fileBytes(path);
        const auto sampleAt = [&](std::int64_t unit) {
            const std::size_t at = 44 + 2 * static_cast<std::size_t>(unit * 120);
            return static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
        };
        for (std::int64_t unit = 225; unit < 225 + 2 * (bell + gap); ++unit) {
            const bool inGap =
                (unit >= 225 + bell && unit < 225 + bell + gap) || unit >= 225 + 2 * bell + gap;
            EXPECT_EQ(sampleAt(unit) == 0, inGap) << "unit " << unit;
        }
        std::remove(path.c_str());
    }
}

// The generator keeps nothing of the entries it has sounded: however many went through it,
// it holds the same memory. Entries of no length pass through it at once, so the test needs
// no real time for them.
TEST(SilentToneOutput, HoldsTheSameMemoryHoweverManyEntriesSounded) {
    SilentToneOutput output(true, nullptr);
    const auto sound = [&](int entries) {
        for (int queued = 0; queued < entries;) {
            if (output.tryQueue({440, 0}))
                ++queued;
            else
                std::this_thread::yield();
        }
        while (output.unfinished() > 0) std::this_thread::yield();
    };
    sound(1000); // the generator's own buffers are in place after its first entries
    const std::int64_t before = heapBytesInUse();
    sound(100'000);
    EXPECT_LT(heapBytesInUse() - before, 16 * 1024) << "bytes more after 100,000 entries";
}
