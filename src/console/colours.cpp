/*
 * Sets the console's current colours, first reducing the pair to monochrome when colourDisplay is
 * false.
 */
#include "console/colours.h"

#include "console/console.h"

ColourPair monochromeColours(ColourPair pair) {
    int fg = 7;
    if (pair.foreground >= 8 && pair.foreground <= 16) fg = 15;
    if (pair.foreground >= 17 && pair.foreground <= 32) fg = 31;
    const int bg = (pair.background == 0 || pair.background == 7) ? pair.background : 0;
    // Keeps text visible on a light background: blue on light grey {1, 7} becomes {0, 7}, while
    // {20, 1} becomes {31, 0}.
    if (fg == 7 && bg == 7) fg = 0;
    return {fg, bg};
}

void applyColour(Console& console, int foreground, int background) {
    ColourPair pair{foreground, background};
    if (!console.colourDisplay) pair = monochromeColours(pair);
    console.foreground = pair.foreground;
    console.background = pair.background;
}
