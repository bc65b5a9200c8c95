#pragma once
// What the terminal type's description says, looked up before the screen is opened.
// Kept apart because the terminfo header defines many short macros.

#include <string>

struct TerminfoFacts {
    bool known = false;           // the type has a description
    bool placesCursor = false;    // it can move the cursor anywhere
    bool alternateScreen = false; // it switches to a screen of its own while the game runs
    std::string resetSequence;    // leaves that screen, resets the colours, shows the cursor
    // The cursor-shape control (DECSCUSR), where the type has one: a blinking block for the
    // insert mode, and the terminal's own shape back (also part of resetSequence).
    std::string blockCursor;
    std::string ownCursor;
};

TerminfoFacts lookUpTerminal();
