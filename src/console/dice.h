#pragma once
// The seam of chance: every die the game throws. Every edition throws the clock's dice
// (console/clock_dice); the tests script them (testing/scripted_dice).

struct Dice {
    virtual ~Dice() = default;

    // A whole number from 1 to sides, each equally likely.
    virtual int draw(int sides) = 0;
};
