#pragma once
// How a PC colour pair is shown on a terminal with 16 colours, with 8 (light colours as
// bold), or with none (monochrome: reverse for a coloured background, bold for light).

#include <cstdint>

struct TerminalColours {
    int colours = 0;     // 0: none; 8; 16 or more
    int colourPairs = 0; // how many pairs the terminal can define, pair 0 included
};

struct DrawnColour {
    short pair = 0; // 0: the terminal's own colours
    bool bold = false;
    bool reverse = false;
    bool blank = false; // letters in the background's own colour cannot be seen: a blank
};

// The terminal's pair for a foreground of 0-15 on a background of 0-7.
short colourPairNumber(int foreground, int background);
// Whether the pair is defined at all: on 8 colours a colour on itself is needed only for
// bold (light) letters on their dark base colour, and the last such pair may not fit.
bool colourPairDefined(int foreground, int background, TerminalColours terminal);

DrawnColour drawnColour(int foreground, int background, TerminalColours terminal);
