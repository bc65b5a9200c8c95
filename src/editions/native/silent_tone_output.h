#pragma once
// The tone generator without a sound card: a thread that drains the queue on the real clock
// with the timing the sound card would have, silently, synthesising the samples only for a
// recording. Used without a sound device and with --mute.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "console/tone_output.h"
#include "devices/square_wave.h"

class WavRecorder;

class SilentToneOutput : public ToneOutput {
  public:
    // Called on the generator's thread when an entry begins, with the time on the steady
    // clock in microseconds. The generator itself keeps nothing of the entries it sounded, so
    // a run of any length takes the same memory; whoever wants their times keeps them.
    using EntryBegun = std::function<void(std::int64_t beginMicros)>;

    // bellAsTone: the bell is only a (silent) tone of the generator, as when muted; otherwise
    // the terminal's bell rings as well. Either way the tone keeps the bell's time, as on the
    // sound card, and is recorded. The recorder, when given, receives every generated sample.
    SilentToneOutput(bool bellAsTone, WavRecorder* recorder, EntryBegun entryBegun = {});
    ~SilentToneOutput() override;
    SilentToneOutput(const SilentToneOutput&) = delete;
    SilentToneOutput& operator=(const SilentToneOutput&) = delete;

    bool tryQueue(Tone tone) override;
    int unfinished() override { return queue_.unfinished(); }
    int waiting() override { return queue_.waiting(); }
    std::int64_t recheckMicros() override;
    bool queueBell() override { return queueBellTones(*this) && bellAsTone_; }

  private:
    void run();

    const bool bellAsTone_;
    WavRecorder* const recorder_;
    const EntryBegun entryBegun_;
    ToneQueue queue_;
    SquareWave wave_{kPreferredSampleRate};
    std::atomic<std::int64_t> nextChangeMicros_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};
