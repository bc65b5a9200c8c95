#pragma once
// A year of study in rhetoric or philosophy, offered on the main menu.

#include "career/next_screen.h"

struct Game;

Next offerStudy(Game& game, StudySkill skill);
