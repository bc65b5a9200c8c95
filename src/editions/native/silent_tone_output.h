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
#include "devices/square_voice.h"

class WavRecorder;

class SilentToneOutput : public ToneOutput {
  public:
    // Called on the generator's thread when an entry begins, with the time on the steady
    // clock in microseconds. The generator itself keeps nothing of the entries it sounded, so
    // a run of any length takes the same memory; whoever wants their times keeps them.
    using EntryBegun = std::function<void(std::int64_t beginMicros)>;

    // muted: the player asked for silence (--mute), so the bell rings nowhere; otherwise
    // there is no sound device, and the terminal's bell stands in for the bell's tone. Either
    // way the tone keeps the bell's time, as on the sound card, and is recorded. The recorder,
    // when given, receives every generated sample.
    SilentToneOutput(bool muted, WavRecorder* recorder, EntryBegun entryBegun = {});
    ~SilentToneOutput() override;
    SilentToneOutput(const SilentToneOutput&) = delete;
    SilentToneOutput& operator=(const SilentToneOutput&) = delete;

    bool tryQueue(Tone tone) override;
    int unfinished() override { return voice_.queue.unfinished(); }
    int waiting() override { return voice_.queue.waiting(); }
    std::int64_t recheckMicros() override;
    ToneHearing hearing() override { return muted_ ? ToneHearing::muted : ToneHearing::unheard; }

  private:
    void run();

    const bool muted_;
    WavRecorder* const recorder_;
    const EntryBegun entryBegun_;
    SquareVoice voice_{kPreferredSampleRate};
    std::atomic<std::int64_t> nextChangeMicros_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};
