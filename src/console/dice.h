#pragma once
// Chance: every die the game throws. A real side (console/clock_dice, mixed from the clock)
// and a scripted side for tests (platform/scripted_dice) implement it.

struct Dice {
    virtual ~Dice() = default;

    // A whole number from 1 to sides, each equally likely.
    virtual int draw(int sides) = 0;
};
