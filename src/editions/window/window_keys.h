#pragma once
// Turns the window's SDL keyboard events into the game's keys: typed characters (from text
// input, so the keyboard layout, its dead keys and AltGr decide) as code page 437 codes, Ctrl
// with a letter as its control character, and the editing, cursor, function and Alt keys as
// character 0 with the PC scan code, the same keys the terminal gives.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_keycode.h>

// The game's key for a key press, or the empty text when the press is no key of its own
// (a letter without Ctrl or Alt arrives as text input instead, and Alt+Enter is the window's).
std::string keyOfKeyDown(SDL_Keycode symbol, Uint16 modifiers);

// A key press seen with the text input that SDL queued right behind it, if any (a press and
// the text it typed arrive together). Alt or Ctrl with a letter gives its own key and owns
// the letter it may send as text too; a character typed with AltGr is its text.
struct KeyPress {
    std::string key;       // the press's own key; empty: none
    bool ownsText = false; // the text behind is the press's, and no key of its own
};
KeyPress keyOfKeyPress(SDL_Keycode symbol, Uint16 modifiers,
                       std::optional<std::string_view> textBehind);

// The keys of one text input event: one per character that code page 437 has.
std::vector<std::string> keysOfTextInput(std::string_view utf8);

// Alt+Enter, which toggles full screen and is no key of the game.
bool isFullScreenToggle(SDL_Keycode symbol, Uint16 modifiers);
