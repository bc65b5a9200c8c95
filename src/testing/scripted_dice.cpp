/*
 * Deals the rigged results in order and turns to the fallback dice once none are left.
 */
#include "testing/scripted_dice.h"

#include <stdexcept>
#include <string>

void ScriptedDice::rig(std::initializer_list<int> results) {
    results_.insert(results_.end(), results.begin(), results.end());
}

int ScriptedDice::draw(int sides) {
    if (results_.empty()) return fallback_.draw(sides);
    const int result = results_.front();
    // Removed before the check, so a result that does not fit is used up too.
    results_.pop_front();
    if (result < 1 || result > sides)
        throw std::logic_error("rigged die " + std::to_string(result) + " does not fit a die of " +
                               std::to_string(sides) + " sides");
    return result;
}
