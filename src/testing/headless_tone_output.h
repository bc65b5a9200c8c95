#pragma once
// The tone generator for tests: the queue drains as the device's clock goes on, so on the
// headless device every wait advances the virtual clock at once. It keeps every entry with
// the time it began, for the tests to read what sounded when.

#include <cstdint>
#include <vector>

#include "console/tone_output.h"

struct Device;

struct SoundedTone {
    Tone tone;
    std::int64_t startMicros = 0;
    bool operator==(const SoundedTone&) const = default;
};

class HeadlessToneOutput : public ToneOutput {
  public:
    // By default the bell rings on the device alone, taking no time (as a terminal's bell);
    // heard, it is a tone of the generator, taking its time, as on the sound card.
    explicit HeadlessToneOutput(Device& clock, ToneHearing hearing = ToneHearing::bellOnDevice)
        : clock_(clock), hearing_(hearing) {}

    bool tryQueue(Tone tone) override;
    int unfinished() override;
    int waiting() override;
    std::int64_t recheckMicros() override;
    ToneHearing hearing() override { return hearing_; }

    // Every entry queued in this run with the time it begins (or began) to sound.
    const std::vector<SoundedTone>& sounded() const { return sounded_; }

  private:
    static std::int64_t endOf(const SoundedTone& s) {
        return s.startMicros + s.tone.units * kToneUnitMicros;
    }
    void dropFinished(std::int64_t now);

    Device& clock_;
    ToneHearing hearing_;
    std::vector<SoundedTone> sounded_;
    std::size_t firstUnfinished_ = 0;
};
