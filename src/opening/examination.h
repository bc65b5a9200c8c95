#pragma once
// The entrance examination: the family and first names, then four questions on rhetoric
// and five on literature, each right answer worth 5 points of the skill.

#include "career/next_screen.h"

struct Game;

// Leads to the career start, or for the special family names to the status screen or
// straight to victory.
Next runExamination(Game& game);
