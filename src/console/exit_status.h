#pragma once
// The program's exit statuses, the same in every edition.

// The game ended by itself: the quit dialog's "i", death or victory.
inline constexpr int kExitPlayed = 0;
// The terminal's input was lost (closed or failing) while the game read from it.
inline constexpr int kExitInputLost = 1;
// The program could not start: a flag it does not take, or a terminal, window or sound file
// it cannot use.
inline constexpr int kExitCannotStart = 2;
// Ended at once by the player: Ctrl+C in a typed line, or the window closed.
inline constexpr int kExitInterrupted = 130;
