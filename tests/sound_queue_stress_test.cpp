// The tone queue between two threads. Run it in the ThreadSanitizer build as well
// (-DVORTAN_TSAN=ON), where a data race fails the test.

#include <gtest/gtest.h>

#include <thread>

#include "console/console.h"
#include "console/sound.h"
#include "editions/native/silent_tone_output.h"
#include "editions/native/wav_recorder.h"
#include "testing/real_clock_device.h"

TEST(ToneQueueStress, EveryEntryArrivesOnceAndInOrder) {
    constexpr int kEntries = 100'000;
    ToneQueue queue;
    std::atomic<bool> orderKept{true};
    std::atomic<bool> beginCounted{true};
    std::thread consumer([&] {
        for (int expected = 0; expected < kEntries;) {
            const Tone* front = queue.front();
            if (front == nullptr) {
                std::this_thread::yield();
                continue;
            }
            if (front->hertz != expected || front->units != expected % 7 + 1) orderKept = false;
            queue.markBegun();
            // The producer only adds entries, so a count read later is never smaller.
            const int waiting = queue.waiting();
            const int unfinished = queue.unfinished();
            if (waiting > unfinished - 1) beginCounted = false;
            queue.pop();
            ++expected;
        }
    });
    bool countsSane = true;
    for (int next = 0; next < kEntries;) {
        const int unfinished = queue.unfinished();
        const int waiting = queue.waiting();
        if (waiting < 0 || unfinished > ToneQueue::kCapacity) countsSane = false;
        if (queue.tryPush({next, next % 7 + 1})) {
            ++next;
        } else {
            if (unfinished < ToneQueue::kCapacity) countsSane = false;
            std::this_thread::yield();
        }
    }
    consumer.join();
    EXPECT_TRUE(orderKept);
    EXPECT_TRUE(beginCounted);
    EXPECT_TRUE(countsSane);
    EXPECT_EQ(queue.unfinished(), 0);
    EXPECT_EQ(queue.waiting(), 0);
    EXPECT_EQ(queue.front(), nullptr);
}

TEST(ToneQueueStress, AFullQueueWaitsForTheRealTimeGenerator) {
    // 150 tones in the background, four times what the queue holds: the producer keeps
    // finding it full and waits for the generator thread, which records. All are one unit
    // long but the last, which lasts 0.55 s, so the producer is back long before the sound
    // has ended even on a busy machine.
    const std::string path =
        ::testing::TempDir() + "vortan_stress" + std::to_string(getpid()) + ".wav";
    std::string error;
    std::unique_ptr<WavRecorder> recorder = WavRecorder::create(path, 48000, error);
    ASSERT_TRUE(recorder) << error;
    RealClockDevice device;
    Console console(device);
    std::vector<std::int64_t> begins;
    std::int64_t queuedAll = 0;
    const std::int64_t start = device.nowMicros();
    {
        // Read once the generator's thread has ended with the output.
        SilentToneOutput output(false, recorder.get(),
                                [&](std::int64_t at) { begins.push_back(at); });
        Sound sound(output);
        sound.music.mode = MusicMode::background;
        for (int i = 0; i < 150; ++i)
            playTone(console, sound, 500 + i, i < 149 ? 1.0f / 22.0f : 10.0f);
        queuedAll = device.nowMicros() - start;
        EXPECT_GT(output.unfinished(), 0);
        while (output.unfinished() > 0) sleepMicros(device, 1000);
    }
    ASSERT_EQ(begins.size(), 150u);
    for (std::size_t i = 1; i < begins.size(); ++i) EXPECT_GE(begins[i], begins[i - 1]);
    // The last 38 were queued when the 112th had finished: 112 units of 2.5 ms.
    EXPECT_GE(queuedAll, 112 * kToneUnitMicros - 5000);
    EXPECT_EQ(recorder->samplesWritten(), (149u + 220u) * 120u);
    recorder.reset();
    std::remove(path.c_str());
}
