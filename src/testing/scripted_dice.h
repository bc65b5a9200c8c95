#pragma once
// The dice for tests: scripted results first, in order; once they run out, the clock-mixed
// draw of a real game, seeded by the given (headless) device's clock, so that a headless run's
// dice depend on its virtual time alone.

#include <cstddef>
#include <deque>
#include <initializer_list>

#include "console/clock_dice.h"
#include "console/device.h"

// The seed of a device's monotonic clock in place of the time of day.
inline SeedSource clockSeed(Device& clock) {
    return [&clock] { return static_cast<std::uint64_t>(clock.nowMicros()); };
}

class ScriptedDice : public Dice {
  public:
    explicit ScriptedDice(Device& clock) : fallback_(clockSeed(clock)) {}

    // Results of the next draws, in order. A result that does not fit the die it is drawn
    // for throws std::logic_error at that draw.
    void rig(std::initializer_list<int> results);
    std::size_t left() const { return results_.size(); }

    int draw(int sides) override;

  private:
    std::deque<int> results_;
    ClockDice fallback_;
};
