#include <gtest/gtest.h>

#include "console/keys.h"
#include "platform/window_keys.h"

namespace {

using namespace key::scan;

struct KeyDownCase {
    const char* what;
    SDL_Keycode symbol;
    Uint16 modifiers;
    std::string gameKey; // empty: no key of the game (a letter comes as text input)
};

const KeyDownCase kKeyDowns[] = {
    {"Enter", SDLK_RETURN, KMOD_NONE, "\r"},
    {"the keypad's Enter", SDLK_KP_ENTER, KMOD_NUM, "\r"},
    {"Escape", SDLK_ESCAPE, KMOD_NONE, "\x1b"},
    {"Backspace", SDLK_BACKSPACE, KMOD_NONE, "\b"},
    {"Tab", SDLK_TAB, KMOD_NONE, "\t"},
    {"up", SDLK_UP, KMOD_NONE, key::extended(kUp)},
    {"left", SDLK_LEFT, KMOD_NONE, key::extended(kLeft)},
    {"Ctrl+left", SDLK_LEFT, KMOD_LCTRL, key::extended(kCtrlLeft)},
    {"Ctrl+right", SDLK_RIGHT, KMOD_RCTRL, key::extended(kCtrlRight)},
    {"Home", SDLK_HOME, KMOD_NONE, key::extended(kHome)},
    {"Ctrl+End", SDLK_END, KMOD_LCTRL, key::extended(kCtrlEnd)},
    {"Page Down", SDLK_PAGEDOWN, KMOD_NONE, key::extended(kPageDown)},
    {"Ctrl+Page Up", SDLK_PAGEUP, KMOD_LCTRL, key::extended(kCtrlPageUp)},
    {"Insert", SDLK_INSERT, KMOD_NONE, key::extended(kInsert)},
    {"Delete", SDLK_DELETE, KMOD_NONE, key::extended(kDelete)},
    {"F1", SDLK_F1, KMOD_NONE, key::extended(kF1)},
    {"F10", SDLK_F10, KMOD_NONE, key::extended(kF1 + 9)},
    {"F11", SDLK_F11, KMOD_NONE, key::extended(133)},
    {"F12", SDLK_F12, KMOD_NONE, key::extended(134)},
    {"Shift leaves the cursor keys alone", SDLK_DOWN, KMOD_LSHIFT, key::extended(kDown)},
    {"Ctrl+C is character 3", SDLK_c, KMOD_LCTRL, "\x03"},
    {"Ctrl+Shift+Z is still character 26", SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, "\x1a"},
    {"Ctrl+[ is Escape", SDLK_LEFTBRACKET, KMOD_LCTRL, "\x1b"},
    {"Ctrl+\\", SDLK_BACKSLASH, KMOD_LCTRL, "\x1c"},
    {"Ctrl with a digit is nothing", SDLK_1, KMOD_LCTRL, ""},
    {"Alt+X is its scan code", SDLK_x, KMOD_LALT, key::extended(45)},
    {"Alt+F", SDLK_f, KMOD_RALT, key::extended(33)},
    {"Alt with an arrow is nothing", SDLK_LEFT, KMOD_LALT, ""},
    {"Alt+Enter toggles full screen, no key", SDLK_RETURN, KMOD_LALT, ""},
    {"a letter comes as text", SDLK_a, KMOD_NONE, ""},
    {"a shifted letter comes as text", SDLK_a, KMOD_LSHIFT, ""},
    {"AltGr types a character, as text", SDLK_q, KMOD_MODE | KMOD_RALT, ""},
    {"a modifier alone", SDLK_LSHIFT, KMOD_LSHIFT, ""},
};

TEST(WindowKeys, KeyPressesBecomeTheGamesKeys) {
    for (const KeyDownCase& c : kKeyDowns)
        EXPECT_EQ(keyOfKeyDown(c.symbol, c.modifiers), c.gameKey) << c.what;
}

TEST(WindowKeys, OnlyAltWithEnterTogglesFullScreen) {
    EXPECT_TRUE(isFullScreenToggle(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(isFullScreenToggle(SDLK_KP_ENTER, KMOD_RALT));
    EXPECT_FALSE(isFullScreenToggle(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(isFullScreenToggle(SDLK_RETURN, KMOD_LALT | KMOD_LCTRL));
    EXPECT_FALSE(isFullScreenToggle(SDLK_x, KMOD_LALT));
}

TEST(WindowKeys, TypedTextBecomesCodePage437Keys) {
    struct Case {
        const char* what;
        std::string_view utf8;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"a letter", "f", {"f"}},
        {"a capital", "F", {"F"}},
        {"a umlaut", "\xc3\xa4", {"\x84"}},
        {"o umlaut", "\xc3\xb6", {"\x94"}},
        {"u umlaut", "\xc3\xbc", {"\x81"}},
        {"capital O umlaut", "\xc3\x96", {"\x99"}},
        {"sharp s", "\xc3\x9f", {"\xe1"}},
        {"two characters in one event", "1\xc3\xa4", {"1", "\x84"}},
        {"a character code page 437 lacks", "\xe2\x82\xac", {}},
        {"control characters are keys of their own", "\x7f\x08", {}},
        {"a broken sequence is dropped, the rest kept", "\xc3x", {"x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(keysOfTextInput(c.utf8), c.keys) << c.what;
}

} // namespace
