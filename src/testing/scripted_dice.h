#pragma once
// The dice for tests: scripted results first, in order; once they run out, the clock-mixed
// draw of a real game on the given (headless) clock.

#include <cstddef>
#include <deque>
#include <initializer_list>

#include "console/clock_dice.h"

class ScriptedDice : public Dice {
  public:
    explicit ScriptedDice(Device& clock) : fallback_(clock) {}

    // Results of the next draws, in order. A result that does not fit the die it is drawn
    // for throws std::logic_error at that draw.
    void rig(std::initializer_list<int> results);
    std::size_t left() const { return results_.size(); }

    int draw(int sides) override;

  private:
    std::deque<int> results_;
    ClockDice fallback_;
};
