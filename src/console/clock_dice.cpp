#include "console/clock_dice.h"

namespace {

// splitmix64: a fast, well-mixed step from one 64-bit state to the next.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

} // namespace

int ClockDice::draw(int sides) {
    state_ = mix(state_ ^ timeOfDay_());
    const double unit = static_cast<double>(mix(state_) >> 11) * 0x1.0p-53;
    return static_cast<int>(unit * sides) + 1;
}
