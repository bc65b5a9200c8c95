#pragma once
// What the terminal type's description says, looked up before the screen is opened.
// Kept apart because the terminfo header defines many short macros.

#include <string>

struct TerminfoFacts {
    bool known = false;           // the type has a description
    bool placesCursor = false;    // it can move the cursor anywhere
    bool alternateScreen = false; // it switches to a screen of its own while the game runs
    std::string resetSequence;    // leaves that screen, resets the colours, shows the cursor
};

TerminfoFacts lookUpTerminal();
