#pragma once
// The tone generator on the sound card through ALSA's libasound alone, for the terminal: a
// thread of its own synthesises the square wave from the queue a period at a time and writes
// it to the card, whose blocking write paces it, so the card's clock times the tones as SDL's
// callback does in the window, without SDL and the fifty libraries it brings.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "console/tone_output.h"
#include "devices/sample_sink.h"
#include "devices/square_voice.h"

struct _snd_pcm; // libasound's device, whose header stays in the .cpp

class AlsaToneOutput : public ToneOutput {
  public:
    // Opens ALSA's device of that name ("default": the player's, as the system's and the
    // player's asoundrc set it), at 48000 Hz, mono; nullptr when it cannot be opened. Nothing
    // is played before start.
    static std::unique_ptr<AlsaToneOutput> open(const std::string& name = "default");
    // Starts the thread that feeds the card; the sink, when given, receives every generated
    // sample.
    void start(SampleSink sink);
    ~AlsaToneOutput() override;
    AlsaToneOutput(const AlsaToneOutput&) = delete;
    AlsaToneOutput& operator=(const AlsaToneOutput&) = delete;

    bool tryQueue(Tone tone) override { return voice_.queue.tryPush(tone); }
    int unfinished() override { return voice_.queue.unfinished(); }
    int waiting() override { return voice_.queue.waiting(); }
    std::int64_t recheckMicros() override;
    ToneHearing hearing() override { return ToneHearing::heard; }

    int sampleRate() const { return voice_.wave.sampleRate(); }
    int periodFrames() const { return periodFrames_; }

  private:
    AlsaToneOutput(_snd_pcm* pcm, int periodFrames)
        : pcm_(pcm), periodFrames_(periodFrames), voice_(kPreferredSampleRate) {}
    void feed();
    bool write(const std::int16_t* samples, int frames);

    _snd_pcm* pcm_;
    int periodFrames_;
    SampleSink sink_;
    SquareVoice voice_;
    std::atomic<bool> stopping_{false};
    std::atomic<std::int64_t> lastBlock_{0};
    std::thread feeder_;
};
