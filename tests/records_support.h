#pragma once
// Shared by the records tests: the line of a saved game.

#include <cstdio>
#include <string>

#include "game_fixture.h"

// The line the save writes for a career that differs from a fresh one in age and money.
inline std::string savedLine(float age, float money) {
    char text[128];
    std::snprintf(text, sizeof text, "%g,0,0,%g,0,0,0,\"Gaius Varius\",0,0,0,\"nullum\",0\r\n",
                  static_cast<double>(age), static_cast<double>(money));
    return text;
}
