/*
 * Checks how SDL's key presses and typed text become the strings the game reads as keys, calling
 * the translating functions directly with plain values, so no window, event queue or shared state
 * is involved. A press is first judged by its symbol and modifiers alone, then together with the
 * text that came behind it, which decides between Alt and AltGr. Typed text is then split into
 * code page 437 keys. An empty string stands for a press that gives no key itself.
 */
#include <gtest/gtest.h>

#include <optional>

#include "console/keys.h"
#include "editions/window/window_keys.h"

namespace {

using namespace key::scan;

// One press and the key expected of it. The key is a std::string because an extended key begins
// with a zero byte, where a comparison of C strings would already stop.
struct KeyDownCase {
    const char* what;
    SDL_Keycode symbol;
    Uint16 modifiers;
    std::string gameKey; // empty: no key of the game (a letter comes as text input)
};

// The numbers follow the PC's extended codes. Function keys move in blocks of ten: Shift+F1 is 84,
// Ctrl+F5 is 94 + 4 = 98 and Alt+F10 is 104 + 9 = 113, while F11 and F12 lie apart, from 133. Ctrl
// keeps the low five bits of a character, so C (0x43) gives 3 and [ (0x5b) gives 0x1b. Mode
// outranks Right Alt: with both held the press is left to its text.
const KeyDownCase kKeyDowns[] = {
    {"Enter", SDLK_RETURN, KMOD_NONE, "\r"},
    {"the keypad's Enter", SDLK_KP_ENTER, KMOD_NUM, "\r"},
    {"Escape", SDLK_ESCAPE, KMOD_NONE, "\x1b"},
    {"Alt+Escape", SDLK_ESCAPE, KMOD_LALT, key::extended(1)},
    {"Backspace", SDLK_BACKSPACE, KMOD_NONE, "\b"},
    {"Alt+Backspace", SDLK_BACKSPACE, KMOD_LALT, key::extended(14)},
    {"Tab", SDLK_TAB, KMOD_NONE, "\t"},
    {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, key::extended(15)},
    {"Ctrl+Tab", SDLK_TAB, KMOD_LCTRL, key::extended(148)},
    {"up", SDLK_UP, KMOD_NONE, key::extended(kUp)},
    {"Shift leaves the cursor keys alone", SDLK_DOWN, KMOD_LSHIFT, key::extended(kDown)},
    {"left", SDLK_LEFT, KMOD_NONE, key::extended(kLeft)},
    {"Ctrl+left", SDLK_LEFT, KMOD_LCTRL, key::extended(kCtrlLeft)},
    {"Ctrl+right", SDLK_RIGHT, KMOD_RCTRL, key::extended(kCtrlRight)},
    {"Ctrl+up", SDLK_UP, KMOD_LCTRL, key::extended(141)},
    {"Alt+left", SDLK_LEFT, KMOD_LALT, key::extended(155)},
    {"Home", SDLK_HOME, KMOD_NONE, key::extended(kHome)},
    {"Ctrl+End", SDLK_END, KMOD_LCTRL, key::extended(kCtrlEnd)},
    {"Page Down", SDLK_PAGEDOWN, KMOD_NONE, key::extended(kPageDown)},
    {"Ctrl+Page Up", SDLK_PAGEUP, KMOD_LCTRL, key::extended(kCtrlPageUp)},
    {"Insert", SDLK_INSERT, KMOD_NONE, key::extended(kInsert)},
    {"Delete", SDLK_DELETE, KMOD_NONE, key::extended(kDelete)},
    {"Ctrl+Delete", SDLK_DELETE, KMOD_LCTRL, key::extended(147)},
    {"F1", SDLK_F1, KMOD_NONE, key::extended(kF1)},
    {"Shift+F1", SDLK_F1, KMOD_LSHIFT, key::extended(84)},
    {"Ctrl+F5", SDLK_F5, KMOD_LCTRL, key::extended(98)},
    {"Alt+F10", SDLK_F10, KMOD_LALT, key::extended(113)},
    {"F10", SDLK_F10, KMOD_NONE, key::extended(kF1 + 9)},
    {"F11", SDLK_F11, KMOD_NONE, key::extended(133)},
    {"Alt+F12", SDLK_F12, KMOD_LALT, key::extended(140)},
    {"the keypad's 8 without Num Lock is up", SDLK_KP_8, KMOD_NONE, key::extended(kUp)},
    {"the keypad's point without Num Lock is Delete", SDLK_KP_PERIOD, KMOD_NONE,
     key::extended(kDelete)},
    {"the keypad's 8 with Num Lock types 8, as text", SDLK_KP_8, KMOD_NUM, ""},
    {"Ctrl+C is character 3", SDLK_c, KMOD_LCTRL, "\x03"},
    {"Ctrl+Shift+Z is still character 26", SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, "\x1a"},
    {"Ctrl+[ is Escape", SDLK_LEFTBRACKET, KMOD_LCTRL, "\x1b"},
    {"Ctrl+\\", SDLK_BACKSLASH, KMOD_LCTRL, "\x1c"},
    {"Ctrl+^, where the layout has a key of its own for it", SDLK_CARET, KMOD_LCTRL, "\x1e"},
    {"Ctrl with a key that types no character", SDLK_KP_MULTIPLY, KMOD_LCTRL, ""},
    {"Ctrl with a digit is nothing", SDLK_1, KMOD_LCTRL, ""},
    {"Alt+X is its scan code", SDLK_x, KMOD_LALT, key::extended(45)},
    {"Alt+F", SDLK_f, KMOD_RALT, key::extended(33)},
    {"Alt+1", SDLK_1, KMOD_LALT, key::extended(120)},
    {"Alt+=", SDLK_EQUALS, KMOD_LALT, key::extended(131)},
    {"Alt with a key the PC has no Alt code for", SDLK_KP_MULTIPLY, KMOD_LALT, ""},
    {"Alt+Enter toggles full screen, no key", SDLK_RETURN, KMOD_LALT, ""},
    {"a letter comes as text", SDLK_a, KMOD_NONE, ""},
    {"a shifted letter comes as text", SDLK_a, KMOD_LSHIFT, ""},
    {"AltGr types a character, as text", SDLK_q, KMOD_MODE | KMOD_RALT, ""},
    {"a modifier alone", SDLK_LSHIFT, KMOD_LSHIFT, ""},
};

// Right Alt counts as Alt here, since no text is given that could show it to be AltGr.
TEST(WindowKeys, KeyPressesBecomeTheGamesKeys) {
    for (const KeyDownCase& c : kKeyDowns)
        EXPECT_EQ(keyOfKeyDown(c.symbol, c.modifiers), c.gameKey) << c.what;
}

// With Right Alt the text decides: if it is what the US layout types on that key, shifted or not,
// or if there is none, the press is Alt+key. Other text makes it AltGr, even with Left Ctrl held.
TEST(WindowKeys, APressWithAltGrIsTheTextItTyped) {
    struct Case {
        const char* what;
        SDL_Keycode symbol;
        Uint16 modifiers;
        // No value means that no text followed the press.
        std::optional<std::string_view> textBehind;
        std::string key; // the press's own key
        // Tells apart two presses with an empty key: with false the text still gives the key, with
        // true nothing comes of the press, as for Alt+Enter. If Ctrl+C did not own its "c", one
        // press would give two keys.
        bool ownsText;   // the text behind is no key of its own
    };
    // Taken from the game's own table, so these rows test the choice between Alt and text; the
    // first table pins codes as numbers, such as 45 for X.
    const std::string altQ = key::extended(pc::altLetterScanCode('q'));
    const Case cases[] = {
        {"AltGr+Q types @ on a German keyboard", SDLK_q, KMOD_RALT, "@", "", false},
        {"and so as Windows reports it", SDLK_q, KMOD_LCTRL | KMOD_RALT, "@", "", false},
        {"AltGr with a digit", SDLK_8, KMOD_RALT, "[", "", false},
        {"AltGr with a letter beyond ASCII", SDLK_m, KMOD_RALT, "\xc2\xb5", "", false},
        {"AltGr as SDL's Mode", SDLK_q, KMOD_MODE, "@", "", false},
        {"Right Alt on the US layout types the letter", SDLK_q, KMOD_RALT, "q", altQ, true},
        {"or the capital", SDLK_q, KMOD_RALT | KMOD_LSHIFT, "Q", altQ, true},
        {"or the shifted character of its key", SDLK_1, KMOD_RALT | KMOD_LSHIFT, "!",
         key::extended(pc::altKeyScanCode('1')), true},
        {"or nothing", SDLK_q, KMOD_RALT, std::nullopt, altQ, true},
        {"Left Alt is Alt whatever it types", SDLK_q, KMOD_LALT, "@", altQ, true},
        {"Ctrl with a letter", SDLK_c, KMOD_LCTRL, "c", "\x03", true},
        {"a letter is its text", SDLK_a, KMOD_NONE, "a", "", false},
        {"Alt+Enter is the window's", SDLK_RETURN, KMOD_LALT, std::nullopt, "", true},
        {"an arrow", SDLK_LEFT, KMOD_NONE, std::nullopt, key::extended(kLeft), true},
    };
    for (const Case& c : cases) {
        const KeyPress press = keyOfKeyPress(c.symbol, c.modifiers, c.textBehind);
        EXPECT_EQ(press.key, c.key) << c.what;
        EXPECT_EQ(press.ownsText, c.ownsText) << c.what;
    }
}

// Either Alt works with either Enter, but Ctrl held as well rules the toggle out.
TEST(WindowKeys, OnlyAltWithEnterTogglesFullScreen) {
    EXPECT_TRUE(isFullScreenToggle(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(isFullScreenToggle(SDLK_KP_ENTER, KMOD_RALT));
    EXPECT_FALSE(isFullScreenToggle(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(isFullScreenToggle(SDLK_RETURN, KMOD_LALT | KMOD_LCTRL));
    EXPECT_FALSE(isFullScreenToggle(SDLK_x, KMOD_LALT));
}

// Each character gives one key, in the order typed: the three bytes "1\xc3\xa4" give two keys.
// What cannot be translated gives no key at all, not a substitute character. Backspace already
// comes from its key press, so taking it from text too would count it twice.
TEST(WindowKeys, TypedTextBecomesCodePage437Keys) {
    struct Case {
        const char* what;
        std::string_view utf8;
        std::vector<std::string> keys;
    };
    // In the last row \xc3 announces a second byte that x cannot be, so the lead byte alone is
    // dropped.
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
