/*
 * Checks the translation of a browser's key event into the text the game reads as a key, one table
 * row per event. Each row goes through translateBrowserKey, and the result must hold the expected
 * game key and say whether the key was taken from the browser. Characters become single code page
 * 437 bytes, keys without a character become extended keys, and an empty result leaves the event
 * to the browser.
 */
#include <gtest/gtest.h>

#include "console/keys.h"
#include "editions/web/web_keys.h"

namespace {

using namespace key::scan;

struct KeyCase {
    const char* what;
    BrowserKey event;
    // It also decides the expected taken flag, so a row needs no separate field for it.
    std::string gameKey; // empty: left to the browser
};

// The flags after the key are Ctrl, Alt, Shift and Meta, in that order. These three helpers cover
// no modifier, Ctrl alone and Alt alone; rows with Shift, Meta or a combination spell the flags
// out.
BrowserKey plain(std::string_view k) {
    return {k};
}
BrowserKey ctrl(std::string_view k) {
    return {k, true};
}
BrowserKey alt(std::string_view k) {
    return {k, false, true};
}

// Ctrl with a letter or sign keeps the low five bits of its ASCII code: c is 0x63 and gives 0x03,
// [ is 0x5b and gives 0x1b. Function keys shift by whole blocks of ten, so F1 is 84 with Shift, 94
// with Ctrl and 104 with Alt, and Alt+F5 is 104 + 4 = 108. Ctrl and Alt together are ambiguous,
// since AltGr can arrive that way: a typed character such as @ stands for itself, while a named
// key such as End counts as its Alt form.
const KeyCase kCases[] = {
    {"a letter as typed", plain("f"), "f"},
    {"a capital stays a capital", {"F", false, false, true}, "F"},
    {"a blank", plain(" "), " "},
    {"a digit", plain("7"), "7"},
    {"a umlaut as its code page 437 code", plain("\xc3\xa4"), "\x84"},
    {"o umlaut", plain("\xc3\xb6"), "\x94"},
    {"capital U umlaut", {"\xc3\x9c", false, false, true}, "\x9a"},
    {"sharp s", plain("\xc3\x9f"), "\xe1"},
    {"a character code page 437 lacks", plain("\xe2\x82\xac"), ""},
    {"Enter", plain("Enter"), "\r"},
    {"Escape", plain("Escape"), "\x1b"},
    {"Backspace", plain("Backspace"), "\b"},
    {"Tab", plain("Tab"), "\t"},
    {"left", plain("ArrowLeft"), key::extended(kLeft)},
    {"right", plain("ArrowRight"), key::extended(kRight)},
    {"up", plain("ArrowUp"), key::extended(kUp)},
    {"down", plain("ArrowDown"), key::extended(kDown)},
    {"Home", plain("Home"), key::extended(kHome)},
    {"End", plain("End"), key::extended(kEnd)},
    {"Insert", plain("Insert"), key::extended(kInsert)},
    {"Delete", plain("Delete"), key::extended(kDelete)},
    {"PageDown", plain("PageDown"), key::extended(kPageDown)},
    {"F1", plain("F1"), key::extended(kF1)},
    {"F10", plain("F10"), key::extended(kF1 + 9)},
    {"Ctrl+Left", ctrl("ArrowLeft"), key::extended(kCtrlLeft)},
    {"Ctrl+Right", ctrl("ArrowRight"), key::extended(kCtrlRight)},
    {"Ctrl+Home", ctrl("Home"), key::extended(kCtrlHome)},
    {"Ctrl+End", ctrl("End"), key::extended(kCtrlEnd)},
    {"Ctrl+C ends a line entry", ctrl("c"), "\x03"},
    {"Ctrl+C with Caps Lock", ctrl("C"), "\x03"},
    {"Ctrl+U", ctrl("u"), "\x15"},
    {"Ctrl+[ is Escape", ctrl("["), "\x1b"},
    {"Ctrl+^ typed with Shift", {"^", true, false, true}, "\x1e"},
    {"Shift+Tab, the PC's extended key", {"Tab", false, false, true}, key::extended(15)},
    {"Shift+F1", {"F1", false, false, true}, key::extended(84)},
    {"Ctrl+F1", ctrl("F1"), key::extended(94)},
    {"Alt+F1", alt("F1"), key::extended(104)},
    {"Alt+F5", alt("F5"), key::extended(108)},
    {"Ctrl+Up", ctrl("ArrowUp"), key::extended(141)},
    {"Alt+Home", alt("Home"), key::extended(151)},
    {"Alt+Enter", alt("Enter"), key::extended(28)},
    {"Ctrl+Enter is Enter", ctrl("Enter"), "\r"},
    {"Ctrl+Shift+Tab counts as Ctrl+Tab, the browser's", {"Tab", true, false, true}, ""},
    {"Ctrl+Alt+End counts as Alt+End", {"End", true, true}, key::extended(159)},
    {"Alt+F", alt("f"), key::extended(key::altLetterScanCode('f'))},
    {"Alt+Shift+X", {"X", false, true, true}, key::extended(key::altLetterScanCode('x'))},
    {"Alt with punctuation", alt("-"), key::extended(130)},
    {"Alt with shifted punctuation is its key's", {"?", false, true, true}, key::extended(53)},
    {"AltGr where the browser reports no modifier", plain("@"), "@"},
    {"AltGr+q types @", {"@", true, true}, "@"},
    {"AltGr types a brace", {"{", true, true}, "{"},
    // Shortcuts of the browser that the game has no use for.
    {"F5 reloads", plain("F5"), ""},
    {"Shift+F5 reloads", {"F5", false, false, true}, ""},
    {"Ctrl+F5 reloads past the cache", ctrl("F5"), ""},
    {"Ctrl+F4 closes the tab", ctrl("F4"), ""},
    {"Ctrl+PageUp changes the tab", ctrl("PageUp"), ""},
    {"F11 goes full screen", plain("F11"), ""},
    {"F12 opens the developer tools", plain("F12"), ""},
    {"Ctrl+Shift+I", {"I", true, false, true}, ""},
    {"Ctrl+Tab changes the tab", ctrl("Tab"), ""},
    {"Ctrl+PageDown changes the tab", ctrl("PageDown"), ""},
    {"Ctrl+1 chooses a tab", ctrl("1"), ""},
    {"Ctrl+plus zooms", ctrl("+"), ""},
    {"Ctrl+minus zooms", ctrl("-"), ""},
    {"Alt+Left goes back", alt("ArrowLeft"), ""},
    {"Alt with a digit chooses a tab", alt("1"), ""},
    {"and so with Shift", {"!", false, true, true}, ""},
    {"Alt with a letter code page 437 has but no key of the PC's", alt("\xc3\xa4"), ""},
    {"Meta+C copies", {"c", false, false, false, true}, ""},
    {"Shift alone", plain("Shift"), ""},
    {"Control alone", plain("Control"), ""},
    {"a dead key", plain("Dead"), ""},
    {"a broken UTF-8 text", plain("\xc3"), ""},
};

// GoogleTest finds this overload through the namespace of KeyCase, so it must stay in the same
// one. Without it a failing row would be shown as raw bytes instead of its description.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.what;
}

// The fixture holds no state; it only hands each test its row.
class BrowserKeys : public testing::TestWithParam<KeyCase> {};

// Both halves matter: F5 must give no key and also not be taken, or the page would lose its
// reload, while Alt+F1 must give a key and be taken, or the browser would act on it too.
TEST_P(BrowserKeys, BecomeTheGamesKeysOrStayTheBrowsers) {
    const KeyCase& c = GetParam();
    const WebKey result = translateBrowserKey(c.event);
    EXPECT_EQ(result.gameKey, c.gameKey) << c.what;
    // Exactly the game's keys are kept from the browser.
    EXPECT_EQ(result.taken, !c.gameKey.empty()) << c.what;
}

// Tests are named by the row's index, so a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, BrowserKeys, testing::ValuesIn(kCases));

} // namespace
