#pragma once
// The tone generator in the browser: the square wave of the sound card, synthesised from the
// tone queue into Web Audio's buffers. Browsers start audio only after a gesture of the
// player; until then, while the player has muted it, and whenever the page cannot play, the
// same generator runs on the clock without sound, so the game's timing never depends on the
// sound. Web Audio rests while no tone is due and wakes for the next one.

#include <cstdint>
#include <functional>
#include <vector>

#include "console/tone_output.h"
#include "devices/square_voice.h"

struct Device;

// What the generator asks of the page.
struct WebAudioControl {
    // Start Web Audio for a tone that is due; false when the page will not (the player muted
    // it, or no gesture has allowed sound yet).
    std::function<bool()> wake;
    // Stop Web Audio while nothing sounds.
    std::function<void()> rest;
};

class WebToneOutput : public ToneOutput {
  public:
    WebToneOutput(Device& clock, int sampleRate, WebAudioControl control);

    bool tryQueue(Tone tone) override;
    int unfinished() override;
    int waiting() override;
    std::int64_t recheckMicros() override;
    // Heard while Web Audio plays; otherwise (muted by the player, or no gesture yet) the
    // page cannot tell which, and the page's device has no bell of its own either way.
    ToneHearing hearing() override { return playing_ ? ToneHearing::heard : ToneHearing::unheard; }

    // Web Audio asks for the next samples, -1 to 1; the page plays them (or mutes them).
    const float* fill(int frames);
    // Whether Web Audio now drains the queue; otherwise the clock does.
    void setPlaying(bool playing);
    // Samples of tones that Web Audio has played so far.
    std::uint64_t framesPlayed() const { return framesPlayed_; }

  private:
    // Lets the generator run to the present on the clock while no audio drains it.
    void runOnClock();
    // Asks for Web Audio for a tone that is waiting.
    void wake();
    // The generator's run on the clock starts anew at this time.
    void restartClock(std::int64_t now);

    Device& clock_;
    WebAudioControl control_;
    SquareVoice voice_;
    bool playing_ = false;
    // The generator has run on the clock for clockFrames_ samples since clockStart_.
    std::int64_t clockStart_ = 0;
    std::int64_t clockFrames_ = 0;
    std::int64_t lastFill_ = 0; // when Web Audio last asked for samples
    int lastFillFrames_ = 0;
    std::uint64_t framesPlayed_ = 0;
    std::int64_t idleFrames_ = 0;   // Web Audio has played silence for this long
    bool resting_ = false;          // Web Audio was asked to rest
    std::int64_t wakingSince_ = -1; // Web Audio was asked to start at this time
    std::vector<std::int16_t> samples_;
    std::vector<float> output_;
};
