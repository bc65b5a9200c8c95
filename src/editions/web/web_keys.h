#pragma once
// Turns the browser's keyboard events into the game's keys: typed characters as code page
// 437 codes, Ctrl with a letter as its control character, and the editing, cursor, function
// and Alt keys as character 0 with the PC scan code, the same keys the terminal gives.

#include <string>
#include <string_view>

// The fields of a keydown event that decide the key.
struct BrowserKey {
    std::string_view key; // KeyboardEvent.key, in UTF-8: "a", "\xc3\xa4", "Enter", "F5"
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool meta = false;
};

struct WebKey {
    std::string gameKey; // empty: the event is no key of the game
    // The page keeps the event from the browser. Only events that are game keys are kept,
    // so the browser's own shortcuts that the game has no use for still work.
    bool taken = false;
};

WebKey translateBrowserKey(const BrowserKey& event);
