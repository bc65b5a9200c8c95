// One table of the PC's keys through every edition's event layer. Each key of the PC key table
// (console/pc_keys.h) alone and with Shift, Ctrl and Alt, and Ctrl+C, is given to the terminal
// as the bytes xterm sends, to the window as SDL's key event and to the page as the browser's
// keydown event; each edition gives the game key of the PC table, or the table says why that
// edition cannot give it, and the test sees that it indeed does not.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/keys.h"
#include "console/pc_keys.h"
#include "editions/terminal/terminal_keys.h"
#include "editions/web/web_keys.h"
#include "editions/window/window_keys.h"

namespace {

enum Held { kAlone, kShift, kCtrl, kAlt };
constexpr std::array<Held, 4> kEveryHeld = {kAlone, kShift, kCtrl, kAlt};
constexpr const char* kHeldNames[] = {"", "Shift+", "Ctrl+", "Alt+"};

// Why an edition cannot give a key: none, or some of these.
enum Lacks : unsigned {
    kNothing = 0,
    kXtermSendsNoneOfItsOwn = 1, // xterm sends the key as it does without the modifier
    kWindowFullScreen = 2,       // Alt+Enter toggles the window's full screen
    kBrowserKeeps = 4,           // a shortcut of the browser, which the page leaves to it
};

// The bytes xterm sends for a key alone, with Shift, Ctrl and Alt.
using Xterm = std::array<std::string, 4>;

// xterm's modifier parameter: 1 + Shift 1, Alt 2, Ctrl 4.
constexpr const char* kXtermParameters[] = {"", "2", "5", "3"};

// The cursor keys, Home and End: ESC [ A alone, ESC [ 1 ; 5 A with Ctrl.
Xterm csi(char final) {
    Xterm bytes{std::string("\x1b[") + final};
    for (const Held held : {kShift, kCtrl, kAlt})
        bytes[held] = std::string("\x1b[1;") + kXtermParameters[held] + final;
    return bytes;
}

// F1 to F4: ESC O P alone, ESC [ 1 ; 5 P with Ctrl.
Xterm ss3(char final) {
    Xterm bytes = csi(final);
    bytes[kAlone] = std::string("\x1bO") + final;
    return bytes;
}

// The editing keys and F5 to F12: ESC [ 15 ~ alone, ESC [ 15 ; 5 ~ with Ctrl.
Xterm tilde(int number) {
    const std::string n = "\x1b[" + std::to_string(number);
    Xterm bytes{n + "~"};
    for (const Held held : {kShift, kCtrl, kAlt})
        bytes[held] = n + ";" + kXtermParameters[held] + "~";
    return bytes;
}

struct Row {
    const char* name;
    const pc::Key& key;
    // Alt as Escape before the key for the keys that type a character, as with xterm's
    // metaSendsEscape and in its kin.
    Xterm xterm;
    SDL_Keycode sdl;
    std::string_view browser; // KeyboardEvent.key
};

const Row kRows[] = {
    {"Up", pc::kUp, csi('A'), SDLK_UP, "ArrowUp"},
    {"Down", pc::kDown, csi('B'), SDLK_DOWN, "ArrowDown"},
    {"Left", pc::kLeft, csi('D'), SDLK_LEFT, "ArrowLeft"},
    {"Right", pc::kRight, csi('C'), SDLK_RIGHT, "ArrowRight"},
    {"Home", pc::kHome, csi('H'), SDLK_HOME, "Home"},
    {"End", pc::kEnd, csi('F'), SDLK_END, "End"},
    {"PageUp", pc::kPageUp, tilde(5), SDLK_PAGEUP, "PageUp"},
    {"PageDown", pc::kPageDown, tilde(6), SDLK_PAGEDOWN, "PageDown"},
    {"Insert", pc::kInsert, tilde(2), SDLK_INSERT, "Insert"},
    {"Delete", pc::kDelete, tilde(3), SDLK_DELETE, "Delete"},
    {"F1", pc::functionKey(1), ss3('P'), SDLK_F1, "F1"},
    {"F2", pc::functionKey(2), ss3('Q'), SDLK_F2, "F2"},
    {"F3", pc::functionKey(3), ss3('R'), SDLK_F3, "F3"},
    {"F4", pc::functionKey(4), ss3('S'), SDLK_F4, "F4"},
    {"F5", pc::functionKey(5), tilde(15), SDLK_F5, "F5"},
    {"F6", pc::functionKey(6), tilde(17), SDLK_F6, "F6"},
    {"F7", pc::functionKey(7), tilde(18), SDLK_F7, "F7"},
    {"F8", pc::functionKey(8), tilde(19), SDLK_F8, "F8"},
    {"F9", pc::functionKey(9), tilde(20), SDLK_F9, "F9"},
    {"F10", pc::functionKey(10), tilde(21), SDLK_F10, "F10"},
    {"F11", pc::functionKey(11), tilde(23), SDLK_F11, "F11"},
    {"F12", pc::functionKey(12), tilde(24), SDLK_F12, "F12"},
    {"Tab", pc::kTab, {"\t", "\x1b[Z", "\t", "\x1b\t"}, SDLK_TAB, "Tab"},
    {"Backspace", pc::kBackspace, {"\x7f", "\x7f", "\b", "\x1b\x7f"}, SDLK_BACKSPACE, "Backspace"},
    {"Enter", pc::kEnter, {"\r", "\r", "\r", "\x1b\r"}, SDLK_RETURN, "Enter"},
    {"Escape", pc::kEscape, {"\x1b", "\x1b", "\x1b", "\x1b\x1b"}, SDLK_ESCAPE, "Escape"},
};

// The keys that an edition cannot give, and why (the README's "Keys" says so too).
const std::pair<std::string_view, unsigned> kLacking[] = {
    {"Ctrl+Tab", kXtermSendsNoneOfItsOwn | kBrowserKeeps}, // xterm sends a Tab; the next tab
    {"Alt+Enter", kWindowFullScreen},
    {"F5", kBrowserKeeps}, // reload
    {"Shift+F5", kBrowserKeeps},
    {"Ctrl+F5", kBrowserKeeps},
    {"F11", kBrowserKeeps},         // full screen
    {"F12", kBrowserKeeps},         // the developer tools
    {"Ctrl+F4", kBrowserKeeps},     // closes the tab
    {"Ctrl+PageUp", kBrowserKeeps}, // the previous and the next tab
    {"Ctrl+PageDown", kBrowserKeeps},
    {"Alt+Left", kBrowserKeeps}, // back and forward
    {"Alt+Right", kBrowserKeeps},
    {"Alt+Up", kBrowserKeeps},
    {"Alt+Down", kBrowserKeeps},
};

unsigned lacking(std::string_view name) {
    for (const auto& [key, why] : kLacking)
        if (key == name) return why;
    return kNothing;
}

// One key as each edition receives it.
struct Case {
    std::string name;
    std::string gameKey;
    std::string xterm;
    SDL_Keycode sdl;
    Uint16 sdlModifiers;
    BrowserKey browser;
    unsigned lacks;
};

std::string gameKeyOf(const pc::Key& key, Held held) {
    const unsigned char codes[] = {key.plain, key.shift, key.ctrl, key.alt};
    return codes[held] != 0 ? key::extended(codes[held]) : std::string(1, key.typed);
}

std::vector<Case> everyCase() {
    constexpr Uint16 kSdlModifiers[] = {KMOD_NONE, KMOD_LSHIFT, KMOD_LCTRL, KMOD_LALT};
    std::vector<Case> cases;
    for (const Row& row : kRows) {
        for (const Held held : kEveryHeld) {
            const BrowserKey browser{.key = row.browser,
                                     .ctrl = held == kCtrl,
                                     .alt = held == kAlt,
                                     .shift = held == kShift};
            const std::string name = kHeldNames[held] + std::string(row.name);
            cases.push_back({name, gameKeyOf(row.key, held), row.xterm[held], row.sdl,
                             kSdlModifiers[held], browser, lacking(name)});
        }
    }
    // The one control character the game reads that no key of the PC table gives: Ctrl+C
    // ends a typed line.
    cases.push_back(
        {"Ctrl+C", "\x03", "\x03", SDLK_c, KMOD_LCTRL, {.key = "c", .ctrl = true}, kNothing});
    return cases;
}

// A key as a failure shows it: "extended 59", "13", or "none".
std::string printable(std::string_view key) {
    if (key.empty()) return "none";
    if (key.size() == 2 && key[0] == '\0')
        return "extended " + std::to_string(static_cast<unsigned char>(key[1]));
    std::string shown;
    for (const char c : key) shown += std::to_string(static_cast<unsigned char>(c)) + " ";
    return shown;
}

TEST(EditionKeys, TheTableHoldsEveryKeyOfThePcKeyTableAndItsGapsAreKeysOfIt) {
    for (const pc::Key* key : pc::kEveryKey) {
        int rows = 0;
        for (const Row& row : kRows) rows += &row.key == key ? 1 : 0;
        EXPECT_EQ(rows, 1) << "the key with scan codes " << int(key->plain) << " "
                           << int(key->shift) << " " << int(key->ctrl) << " " << int(key->alt);
    }
    const std::vector<Case> cases = everyCase();
    for (const auto& [name, why] : kLacking) {
        int found = 0;
        for (const Case& c : cases) found += c.name == name ? 1 : 0;
        EXPECT_EQ(found, 1) << name;
    }
}

TEST(EditionKeys, TheTerminalGivesEachKeyAsXtermSendsIt) {
    for (const Case& c : everyCase()) {
        const DecodedKey decoded = decodeFirstKey(c.xterm, false, KeyCharset{});
        EXPECT_FALSE(decoded.partial) << c.name;
        EXPECT_EQ(decoded.length, c.xterm.size()) << c.name;
        if (c.lacks & kXtermSendsNoneOfItsOwn)
            EXPECT_NE(decoded.key, c.gameKey) << c.name << ": the terminal gives it after all";
        else
            EXPECT_EQ(printable(decoded.key), printable(c.gameKey)) << c.name;
    }
}

TEST(EditionKeys, TheWindowGivesEachKeyAsSdlReportsIt) {
    for (const Case& c : everyCase()) {
        const KeyPress press = keyOfKeyPress(c.sdl, c.sdlModifiers, std::nullopt);
        if (c.lacks & kWindowFullScreen) {
            EXPECT_TRUE(isFullScreenToggle(c.sdl, c.sdlModifiers)) << c.name;
            EXPECT_EQ(press.key, "") << c.name;
        } else {
            EXPECT_EQ(printable(press.key), printable(c.gameKey)) << c.name;
        }
    }
}

TEST(EditionKeys, ThePageGivesEachKeyAsTheBrowserReportsItOrLeavesItToTheBrowser) {
    for (const Case& c : everyCase()) {
        const WebKey key = translateBrowserKey(c.browser);
        if (c.lacks & kBrowserKeeps) {
            EXPECT_FALSE(key.taken) << c.name << ": the page keeps it from the browser";
            EXPECT_EQ(key.gameKey, "") << c.name;
        } else {
            EXPECT_TRUE(key.taken) << c.name;
            EXPECT_EQ(printable(key.gameKey), printable(c.gameKey)) << c.name;
        }
    }
}

} // namespace
