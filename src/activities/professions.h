#pragma once
// Two years as advocate or as author: authority and an income from the skill.

#include "career/next_screen.h"

struct Game;

Next chooseProfession(Game& game);
