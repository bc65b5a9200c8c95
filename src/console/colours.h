#pragma once
// Every colour change of the game goes through applyColour, which maps the pair on a
// monochrome display.

struct Console;

struct ColourPair {
    int foreground;
    int background;
    friend bool operator==(const ColourPair&, const ColourPair&) = default;
};

// The pair a monochrome display shows for the given one.
ColourPair monochromeColours(ColourPair pair);

void applyColour(Console& console, int foreground, int background);
