#include "activities/games_verdict.h"

#include <cmath>

#include "career/games_order.h"

// Every step stores its result as a float before the next one reads it, so the exact
// comparisons below (a ratio of exactly 2, exactly 50 gladiator pairs per elephant) are
// made on single-precision values.

namespace {

constexpr float kMaxGain = 20;

float cappedGain(float gain) {
    return gain > kMaxGain ? kMaxGain : gain;
}

// Two gladiators to each animal: the crowd's favourite mix.
Verdict balanced(GamesOrder& o, float pairs, float animals) {
    const float elephants = o.elephantCount;
    o.showScore = o.showScore + pairs;
    if (elephants != 0) {
        const float pairsPerElephant = pairs / elephants;
        if (pairsPerElephant == 50) o.showScore = o.showScore + 7 * elephants;
    }
    o.showScore = o.showScore + std::floor(elephants / 2.5f);
    o.showScore = o.showScore + std::floor(animals / 3);
    o.authorityGain = cappedGain(std::floor(o.showScore / 5));
    return Verdict::applause;
}

Verdict middle(GamesOrder& o, float pairs, float animals) {
    o.showScore = o.showScore + pairs;
    o.showScore = o.showScore + std::floor(animals / 3.5f);
    o.authorityGain = cappedGain(std::floor(o.showScore / 5));
    return Verdict::applause;
}

// A lopsided show may still please when the score kept from earlier jeers is high enough.
Verdict unbalanced(GamesOrder& o, float pairs, float animals) {
    const float pairsKept = pairs - std::floor(pairs / 5.5f);
    o.showScore = o.showScore + pairsKept;
    o.showScore = o.showScore + std::floor(animals / 5.5f);
    o.authorityGain = o.showScore / 5.1f;
    if (o.authorityGain < 1) return Verdict::jeers;
    o.authorityGain = cappedGain(std::floor(o.authorityGain));
    return Verdict::applause;
}

} // namespace

Verdict judgeShow(GamesOrder& o) {
    const float gladiators = o.gladiatorCount;
    const float someAnimals = o.lionCount + o.bearCount;
    const float animals = someAnimals + o.elephantCount;
    const float pairs = gladiators / 2;
    if (gladiators == 0) return Verdict::jeers;
    if (animals == 0) return unbalanced(o, pairs, animals);
    const float ratio = pairs / animals;
    if (ratio == 2) return balanced(o, pairs, animals);
    if (ratio > 1.5f && ratio < 2.5f) return middle(o, pairs, animals);
    return unbalanced(o, pairs, animals);
}
