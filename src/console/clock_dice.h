#pragma once
// The dice of a real game: each draw re-seeds from the time of day, mixing in what the
// previous draw left, so two draws in the same clock tick differ.

#include <cstdint>
#include <functional>
#include <utility>

#include "console/dice.h"

// Where the dice's seed comes from: the time of day, in any unit, as finely as it ticks.
using SeedSource = std::function<std::uint64_t()>;

class ClockDice : public Dice {
  public:
    explicit ClockDice(SeedSource timeOfDay) : timeOfDay_(std::move(timeOfDay)) {}

    int draw(int sides) override;

  private:
    SeedSource timeOfDay_;
    std::uint64_t state_ = 0x9E3779B97F4A7C15u; // what the previous draw left
};
