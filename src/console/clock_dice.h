#pragma once
// The dice of a real game: each draw re-seeds from the device's time of day, mixing in what
// the previous draw left, so two draws in the same clock tick differ.

#include <cstdint>

#include "console/device.h"
#include "console/dice.h"

class ClockDice : public Dice {
  public:
    explicit ClockDice(Device& clock) : clock_(clock) {}

    int draw(int sides) override;

  private:
    Device& clock_;
    std::uint64_t state_ = 0x9E3779B97F4A7C15u; // what the previous draw left
};
