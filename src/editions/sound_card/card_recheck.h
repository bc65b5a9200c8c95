#pragma once
// When a producer waiting for room in a sound card's queue looks again: the queue moves when
// the card takes its next block, about one block after the last.

#include <algorithm>
#include <cstdint>

#include "devices/posix_helpers.h"

inline std::int64_t recheckAfterBlock(std::int64_t lastBlockMicros, int blockFrames,
                                      int sampleRate) {
    constexpr std::int64_t kShortestRecheckMicros = 250;
    constexpr std::int64_t kLongestRecheckMicros = 20000;
    const std::int64_t next = lastBlockMicros + std::int64_t{blockFrames} * 1'000'000 / sampleRate;
    return std::clamp(next - steadyMicros(), kShortestRecheckMicros, kLongestRecheckMicros);
}
