#pragma once
// The tone generator in the browser: the square wave of the sound card, synthesised on Web
// Audio's audio thread (page/voice_worklet.js) from the tones this side hands it as they are
// queued, each with the frames of Web Audio's clock at which it starts and ends, so that a busy
// page never leaves a gap between them. This side keeps the tone queue and drains it by the
// same voice on that clock, so the queue moves as the audio thread plays it. Browsers start
// audio only after a gesture of the player; until then, while the player has muted it, and
// whenever the page cannot play, the voice runs on the device's clock without sound, so the
// game's timing never depends on the sound. Web Audio rests while no tone is due and wakes for
// the next one.

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "console/tone_output.h"
#include "devices/square_voice.h"

struct Device;

// A tone for the audio thread: it sounds from frame start to frame end of Web Audio's clock.
struct ScheduledTone {
    std::int64_t start = 0;
    std::int64_t end = 0;
    int hertz = 0; // 0 for silence
    bool operator==(const ScheduledTone&) const = default;
};

// What the generator asks of the page.
struct WebAudioControl {
    // Start Web Audio for a tone that is due; false when the page will not (the player muted
    // it, or no gesture has allowed sound yet).
    std::function<bool()> wake;
    // Stop Web Audio while nothing sounds.
    std::function<void()> rest;
    // Web Audio's clock: the frames its audio thread has rendered.
    std::function<std::int64_t()> audioFrame;
    // Hands a tone to the audio thread ahead of its time.
    std::function<void(const ScheduledTone&)> schedule;
    // The audio thread drops the tones it holds: Web Audio stopped, the clock has them now.
    std::function<void()> forget;
};

// What the audio thread says it played, in totals since the page began.
struct WebAudioReport {
    std::uint64_t framesPlayed = 0;
    std::uint64_t gaps = 0;
    std::uint64_t longestGapFrames = 0;
};

// What the generator did, for the tests and the benchmarks that watch it.
struct WebToneStatistics {
    // Tones handed to the audio thread, and the frames they fill.
    std::uint64_t tonesScheduled = 0;
    std::uint64_t framesScheduled = 0;
    // Samples of tones that the audio thread has played, as it last reported.
    std::uint64_t framesPlayed = 0;
    // Silences where a tone was due because it reached the audio thread after its time (the
    // game queued it late), and the longest of them in frames.
    std::uint64_t gaps = 0;
    std::uint64_t longestGapFrames = 0;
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

    // Whether Web Audio now plays (its clock runs and its audio thread takes tones); otherwise
    // the device's clock drains the queue.
    void setPlaying(bool playing);
    // The audio thread's totals; Web Audio rests once no tone has been due for a while.
    void audioReport(const WebAudioReport& report);
    const WebToneStatistics& statistics() const { return statistics_; }

  private:
    // Runs the voice to the present: on Web Audio's clock while it plays, else on the device's.
    void advance();
    // The voice's clock starts anew at the present, its run rendered from there on.
    void restartClock();
    // Hands the queue's unfinished entries to the audio thread, from the present on.
    void scheduleUnfinished();
    void schedule(ScheduledTone tone);
    // Asks for Web Audio for a tone that is waiting.
    void wake();

    Device& clock_;
    WebAudioControl control_;
    SquareVoice voice_;
    // The queue's unfinished entries, oldest first, and the units of the run's entries queued
    // so far: where each entry of the run lies, for the audio thread.
    std::deque<Tone> unfinished_;
    std::int64_t unitsInRun_ = 0;
    bool playing_ = false;
    // The voice has rendered rendered_ frames since clockStart_: a time in microseconds on the
    // device's clock, a frame on Web Audio's while it plays.
    std::int64_t clockStart_ = 0;
    std::int64_t rendered_ = 0;
    std::int64_t runOrigin_ = 0;    // the frame of Web Audio's clock at which the run began
    std::int64_t silentSince_ = 0;  // the frame of Web Audio's clock at which the last tone ends
    bool resting_ = false;          // Web Audio was asked to rest
    std::int64_t wakingSince_ = -1; // Web Audio was asked to start at this time
    WebToneStatistics statistics_;
    std::vector<std::int16_t> samples_;
};
