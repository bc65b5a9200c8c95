#include "career/time.h"

#include "career/game.h"

namespace {

// One price move: a rise is clamped only at its ceiling, a fall only at its floor.
struct DriftRule {
    float CareerState::*price;
    int stepSides;
    float ceilingTest;  // a rise that leaves the price above this ...
    float ceilingValue; // ... sets it to this
    bool lowDrawRises;  // ivory rises on a low draw, gold and silver on a high one
    int stillDraw;      // the decision draw that leaves the price alone
};

constexpr float kFloor = 15;

constexpr DriftRule kDriftRules[] = {
    {&CareerState::goldPrice, 10, 1750, 1750, false, 4},
    {&CareerState::silverPrice, 8, 1400, 1400, false, 4},
    {&CareerState::ivoryPrice, 6, 1165, 1175, true, 6},
};

void drift(Game& game, const DriftRule& rule) {
    const int decision = drawDie(game, 10);
    if (decision == rule.stillDraw) return;
    const bool rises = rule.lowDrawRises ? decision < rule.stillDraw : decision > rule.stillDraw;
    float& price = game.career.*rule.price;
    const float step = static_cast<float>(15 * drawDie(game, rule.stepSides));
    if (rises) {
        price = price + step;
        if (price > rule.ceilingTest) price = rule.ceilingValue;
    } else {
        price = price - step;
        if (price < kFloor) price = kFloor;
    }
}

} // namespace

int drawDie(Game& game, int sides) {
    return game.dice.draw(sides);
}

void priceDrift(Game& game) {
    for (const DriftRule& rule : kDriftRules) drift(game, rule);
}

void quarterTick(Game& game) {
    game.career.age = game.career.age + 0.25f;
    priceDrift(game);
}

void passYear(Game& game) {
    for (int i = 0; i < 4; ++i) quarterTick(game);
}

void passTwoYears(Game& game) {
    for (int i = 0; i < 8; ++i) quarterTick(game);
}
