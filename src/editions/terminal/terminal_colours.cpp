/*
 * Numbers the colour pairs and picks the pair and attributes that show a PC colour within the
 * terminal's limits. drawnColour relies on colourPairDefined, so the pairs must be set up by that
 * same test.
 */
#include "editions/terminal/terminal_colours.h"

short colourPairNumber(int foreground, int background) {
    return static_cast<short>(foreground * 8 + background + 1);
}

bool colourPairDefined(int foreground, int background, TerminalColours terminal) {
    if (terminal.colours == 0 || foreground >= (terminal.colours >= 16 ? 16 : 8)) return false;
    // With 64 pairs the numbers end at 63, so 7 on 7, number 64, does not fit.
    if (terminal.colours < 16 && foreground == background)
        return colourPairNumber(foreground, background) < terminal.colourPairs;
    return true;
}

DrawnColour drawnColour(int foreground, int background, TerminalColours terminal) {
    DrawnColour drawn;
    const bool light = foreground >= 8;
    if (terminal.colours == 0) {
        drawn.reverse = background != 0;
        drawn.bold = light;
        // black on black, light grey on light grey (the reverse picture)
        drawn.blank = !light && foreground == (background == 0 ? 0 : 7);
        return drawn;
    }
    if (terminal.colours >= 16) {
        drawn.pair = colourPairNumber(foreground, background);
        return drawn;
    }
    int base = foreground & 7;
    drawn.bold = light;
    // Light blue on blue (9 on 1) stays as bold pair 10 if defined; 1 on 1 turns blank.
    if (base == background && (!light || !colourPairDefined(base, background, terminal))) {
        drawn.blank = true;
        drawn.bold = false;
        base = background == 0 ? 7 : 0;
    }
    drawn.pair = colourPairNumber(base, background);
    return drawn;
}
