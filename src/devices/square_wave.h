#pragma once
// The tone generator's voice: a square wave synthesised sample by sample from the tone queue,
// like a PC speaker. Each entry lasts exactly its units at the sample rate, counted from the
// start of the run of entries, so no rounding error grows from entry to entry.

#include <cstdint>

#include "console/tone_queue.h"

// About an eighth of full scale: a square wave is loud.
inline constexpr std::int16_t kSquareAmplitude = 4000;
inline constexpr int kPreferredSampleRate = 48000; // one unit of 2.5 ms is 120 samples

// The frame of a run at which its first entries, of these units in all, end. Every end is
// counted from the run's start, so a generator that lays the run out ahead of its time (the
// page's, for Web Audio's audio thread) finds the very frames the wave sounds.
inline std::int64_t runFramesOf(std::int64_t units, int sampleRate) {
    return units * sampleRate / kToneUnitsPerSecond;
}

class SquareWave {
  public:
    explicit SquareWave(int sampleRate, std::int16_t amplitude = kSquareAmplitude)
        : rate_(sampleRate), amplitude_(amplitude) {}

    // Fills frames samples, taking entries off the queue as they begin and end. Returns how
    // many samples came from entries: when the queue runs dry the rest is silence and the run
    // ends, so the next entry starts a new run at the start of the next call.
    int render(ToneQueue& queue, std::int16_t* out, int frames);

    bool sounding() const { return sounding_; }
    // The frame of the run at which the sounding entry ends, and the frames rendered so far.
    std::int64_t entryEndFrame() const { return entryEnd_; }
    std::int64_t runFrames() const { return runFrames_; }
    // How many entries have begun since the start.
    std::uint64_t entriesBegun() const { return entriesBegun_; }
    int sampleRate() const { return rate_; }

  private:
    int rate_;
    std::int16_t amplitude_;
    double phase_ = 0; // 0 to 1 through one period, carried from tone to tone
    double step_ = 0;  // the phase that one sample advances
    bool sounding_ = false;
    bool silent_ = true; // the sounding entry is a silence
    std::int64_t runUnits_ = 0;
    std::int64_t runFrames_ = 0;
    std::int64_t entryEnd_ = 0;
    std::uint64_t entriesBegun_ = 0;
};
