#pragma once
// The tone generator on the sound card, through SDL2's audio (and only its audio): the card's
// callback synthesises the square wave from the queue, so the card's clock times the tones.

#include <atomic>
#include <cstdint>
#include <memory>

#include "console/tone_output.h"
#include "devices/sample_sink.h"
#include "devices/square_voice.h"

// What the sound card did, for the benchmarks that watch it.
struct SoundCardStatistics {
    int bufferFrames = 0; // the samples of one block the card asks for
    // When the callback last began a run of entries, on the steady clock (the moment of its
    // first sample within the block that the callback filled).
    std::int64_t lastRunStartMicros = 0;
};

class SdlToneOutput : public ToneOutput {
  public:
    // Opens the default sound device (48000 Hz where it can be had), paused; nullptr when
    // there is none.
    static std::unique_ptr<SdlToneOutput> open();
    // Starts the callback; the sink, when given, receives every generated sample.
    void start(SampleSink sink);
    ~SdlToneOutput() override;
    SdlToneOutput(const SdlToneOutput&) = delete;
    SdlToneOutput& operator=(const SdlToneOutput&) = delete;

    bool tryQueue(Tone tone) override { return voice_.queue.tryPush(tone); }
    int unfinished() override { return voice_.queue.unfinished(); }
    int waiting() override { return voice_.queue.waiting(); }
    std::int64_t recheckMicros() override;
    ToneHearing hearing() override { return ToneHearing::heard; }

    int sampleRate() const { return voice_.wave.sampleRate(); }
    // What the card did, for the benchmarks, as it stands now.
    SoundCardStatistics statistics() const { return {bufferFrames_, lastRunStart_.load()}; }

    // The audio callback's work: fills a block of the device's samples.
    void fill(std::int16_t* samples, int frames);

  private:
    SdlToneOutput(std::uint32_t device, int rate, int bufferFrames)
        : device_(device), bufferFrames_(bufferFrames), voice_(rate) {}

    std::uint32_t device_;
    int bufferFrames_;
    SampleSink sink_;
    SquareVoice voice_;
    std::atomic<std::int64_t> lastCallback_{0};
    std::atomic<std::int64_t> lastRunStart_{0};
};
