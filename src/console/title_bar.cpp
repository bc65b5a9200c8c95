/*
 * Draws the title from the top left corner in its own colours, then sets the career colours for
 * whatever is printed next.
 */
#include "console/title_bar.h"

#include "console/colours.h"
#include "console/printing.h"

namespace {
constexpr const char* kTitleBar =
    "                                 *** VORTAN ***                                 ";
}

void showTitleBar(Console& console) {
    moveCursor(console, 1, 1);
    applyColour(console, kTitleBarColours);
    printText(console, kTitleBar, LineEnd::yes);
    applyColour(console, kCareerColours);
}
