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

// The pause lengths the screens share, in steps.
inline constexpr int kLongPause = 12000;  // a result stands about 3 s before the game goes on
inline constexpr int kNoticePause = 6000; // a refusal or a notice, about 1.5 s
inline constexpr int kShortPause = 2000;  // a notice the menu redraws over at once, 0.5 s

// Waits n steps. Keys typed meanwhile stay queued for the next read.
void countPause(Console& console, int steps);
