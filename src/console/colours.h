#pragma once
// Every colour change of the game goes through applyColour, which maps the pair on a
// monochrome display.

struct Console;

struct ColourPair {
    int foreground;
    int background;
    friend bool operator==(const ColourPair&, const ColourPair&) = default;
};

// The pairs the screens share (foreground 16 to 31 blinks).
inline constexpr ColourPair kCareerColours{7, 1};   // light grey on blue: every career screen
inline constexpr ColourPair kTitleBarColours{1, 7}; // blue on light grey
inline constexpr ColourPair kWarningColours{20, 1}; // blinking red on blue: offers and refusals
inline constexpr ColourPair kNoticeColours{23, 1};  // blinking light grey on blue
inline constexpr ColourPair kPlainColours{7, 0};    // light grey on black: the last screens

// The pair a monochrome display shows for the given one.
ColourPair monochromeColours(ColourPair pair);

void applyColour(Console& console, int foreground, int background);
inline void applyColour(Console& console, ColourPair pair) {
    applyColour(console, pair.foreground, pair.background);
}
