#pragma once
// The screen model as text: one row (80 characters, UTF-8 glyphs) and the whole screen as 25
// such lines, each ended by a line feed. The golden-screen fixtures have this form, and the
// web page gives its screen so to screen readers.

#include <string>

#include "console/screen.h"

std::string rowText(const Screen& screen, int row);
std::string screenText(const Screen& screen);
// Whether the two screens show the same characters everywhere (colours, the cursor and the
// pixels aside): the same text.
bool sameText(const Screen& a, const Screen& b);
