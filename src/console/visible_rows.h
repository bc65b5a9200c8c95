#pragma once
// Whether a row of the screen shows anything but empty cells: a terminal of 24 rows shows
// rows 1 to 24 only, which is enough as long as row 25 shows nothing.

#include "console/screen.h"

// A character other than a blank, the shown cursor, or lit pixels of the graphics mode.
bool rowHoldsVisibleText(const Screen& screen, int row);
