#pragma once
// The devices of a replay at full speed: a clock that every wait advances at once, and a tone
// generator that drains on that clock in silence. Its saved games stay in memory
// (devices/memory_file_system).

#include <cstdint>
#include <deque>
#include <string>

#include "console/device.h"
#include "console/tone_output.h"

class VirtualClockDevice : public Device {
  public:
    void present(const Screen&) override {}
    // Jumps to the deadline: no key ever arrives here but the replay's own.
    bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) override;
    std::string takeKey() override { return {}; }
    std::int64_t nowMicros() override { return now_; }
    void ringBell() override {}
    std::uint16_t equipmentWord() override;
    bool canShowPixels() override { return true; }

  private:
    std::int64_t now_ = 0;
};

class VirtualClockTones : public ToneOutput {
  public:
    explicit VirtualClockTones(Device& clock) : clock_(clock) {}

    bool tryQueue(Tone tone) override;
    int unfinished() override;
    int waiting() override;
    std::int64_t recheckMicros() override;
    ToneHearing hearing() override { return ToneHearing::muted; }

  private:
    struct Queued {
        std::int64_t start;
        std::int64_t end;
    };
    void dropFinished();

    Device& clock_;
    std::deque<Queued> queued_;
};
