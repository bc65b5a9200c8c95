#pragma once
// Tones that sound on the console device's clock, without a generator: the queue drains as
// the clock goes on. On the headless device every wait advances the virtual clock at once, and
// a test reads what sounded when; on a real device it is silence with the right timing.

#include <cstdint>
#include <vector>

#include "console/tone_output.h"

struct Device;

struct SoundedTone {
    Tone tone;
    std::int64_t startMicros = 0;
    bool operator==(const SoundedTone&) const = default;
};

class ClockToneOutput : public ToneOutput {
  public:
    explicit ClockToneOutput(Device& clock) : clock_(clock) {}

    bool tryQueue(Tone tone) override;
    int unfinished() override;
    int waiting() override;
    std::int64_t recheckMicros() override;
    bool queueBell() override { return false; }

    // Every entry queued in this run with the time it begins (or began) to sound.
    const std::vector<SoundedTone>& sounded() const { return sounded_; }

  private:
    static std::int64_t endOf(const SoundedTone& s) {
        return s.startMicros + s.tone.units * kToneUnitMicros;
    }
    void dropFinished(std::int64_t now);

    Device& clock_;
    std::vector<SoundedTone> sounded_;
    std::size_t firstUnfinished_ = 0;
};
