#pragma once
// Start-up and the intro: the display test, the try of the graphics mode, and the credit
// pages with a pause after each, during which Escape or "c" leaves the intro.

#include <optional>

#include "career/next_screen.h"

struct Game;

// The program's first screen; leads to the examination, or to the status screen on "c".
Next runIntro(Game& game);

// One pause: the sweep of the two lines in the graphics mode, a plain wait without it.
// Returns the screen to go to when Escape or "c" leaves the intro, nothing when it ran out.
std::optional<Next> introPause(Game& game);
