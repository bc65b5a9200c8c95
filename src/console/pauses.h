#pragma once
// Counted pauses: the game's short waits between messages.

#include <cstdint>

struct Console;

// One step of countPause: the longest pause of the game, 12000 steps, lasts about 3 s.
inline constexpr std::int64_t kCountPauseStepMicros = 250;
// The intro's pauses last about 1.5 s each: a sweep of 2564 steps, or 10000 polls where the
// graphics mode failed.
inline constexpr std::int64_t kSweepStepMicros = 585;
inline constexpr std::int64_t kIntroPollStepMicros = 150;

// Waits n steps. Keys typed meanwhile stay queued for the next read.
void countPause(Console& console, int steps);
