#include "editions/web/web_keys.h"

#include <optional>

#include "console/cp437.h"
#include "console/keys.h"
#include "console/pc_keys.h"

namespace {

// The browser's names of the PC's extended keys (KeyboardEvent.key).
struct NamedKey {
    std::string_view name;
    const pc::Key& key;
};

const NamedKey kNamedKeys[] = {
    {"ArrowUp", pc::kUp},
    {"ArrowDown", pc::kDown},
    {"ArrowLeft", pc::kLeft},
    {"ArrowRight", pc::kRight},
    {"Home", pc::kHome},
    {"End", pc::kEnd},
    {"PageUp", pc::kPageUp},
    {"PageDown", pc::kPageDown},
    {"Insert", pc::kInsert},
    {"Delete", pc::kDelete},
    {"F1", pc::functionKey(1)},
    {"F2", pc::functionKey(2)},
    {"F3", pc::functionKey(3)},
    {"F4", pc::functionKey(4)},
    {"F5", pc::functionKey(5)},
    {"F6", pc::functionKey(6)},
    {"F7", pc::functionKey(7)},
    {"F8", pc::functionKey(8)},
    {"F9", pc::functionKey(9)},
    {"F10", pc::functionKey(10)},
    {"F11", pc::functionKey(11)},
    {"F12", pc::functionKey(12)},
    {"Tab", pc::kTab},
    {"Backspace", pc::kBackspace},
    {"Enter", pc::kEnter},
    {"Escape", pc::kEscape},
};

// The browser's own shortcuts among the PC's keys, as the scan codes the keys would give,
// which the page leaves to the browser: the player would miss them more than the game does.
constexpr unsigned char kBrowserShortcuts[] = {
    // reload, and reload past the cache
    pc::functionKey(5).plain,
    pc::functionKey(5).shift,
    pc::functionKey(5).ctrl,
    // full screen, the developer tools
    pc::functionKey(11).plain,
    pc::functionKey(12).plain,
    // the next and the previous tab, and closing it
    pc::kTab.ctrl,
    pc::kPageDown.ctrl,
    pc::kPageUp.ctrl,
    pc::functionKey(4).ctrl,
    // back and forward
    pc::kLeft.alt,
    pc::kRight.alt,
    pc::kUp.alt,
    pc::kDown.alt,
};

bool isBrowserShortcut(unsigned char scanCode) {
    for (const unsigned char shortcut : kBrowserShortcuts)
        if (scanCode == shortcut) return true;
    return false;
}

// The one code point of a key text that is a single character, else nothing.
std::optional<char32_t> singleCodePoint(std::string_view text) {
    const Utf8Char c = decodeUtf8(text);
    if (c.status != Utf8Char::Status::whole || c.length != text.size()) return std::nullopt;
    return c.codePoint;
}

WebKey taken(std::string key) {
    return {std::move(key), true};
}

bool isAsciiLetter(char32_t cp) {
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
}

bool isDigitKey(unsigned char altScanCode) {
    for (const char digit : std::string_view("1234567890"))
        if (altScanCode == pc::altKeyScanCode(digit)) return true;
    return false;
}

WebKey namedKey(const BrowserKey& event) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.name != event.key) continue;
        const pc::Modifiers held{.shift = event.shift, .ctrl = event.ctrl, .alt = event.alt};
        if (isBrowserShortcut(pc::scanCodeWith(named.key, held))) return {};
        std::string key = key::ofPcKey(named.key, held);
        if (key.empty()) return {};
        return taken(std::move(key));
    }
    return {}; // modifiers, dead keys and the like
}

} // namespace

WebKey translateBrowserKey(const BrowserKey& event) {
    if (event.meta) return {}; // the system's and the browser's own shortcuts
    const std::optional<char32_t> cp = singleCodePoint(event.key);
    if (!cp) return namedKey(event);
    // AltGr arrives as Ctrl and Alt together, with the character it types.
    const bool altGr = event.ctrl && event.alt && !isAsciiLetter(*cp);
    if (event.ctrl && !altGr) {
        // Ctrl+Shift with a letter is the browser's (its developer tools, say).
        if (event.alt || (event.shift && isAsciiLetter(*cp))) return {};
        // Ctrl with a letter or one of [ \ ] ^ _ is the control character, as on the PC;
        // Ctrl with a digit, plus or minus is left to the browser's tabs and zoom.
        if (const char control = pc::ctrlCharacter(*cp)) return taken(std::string(1, control));
        return {};
    }
    if (event.alt && !altGr) {
        // Alt with the character's key, as the terminal reads it; Alt with a digit key, Shift
        // or not, chooses the browser's tab.
        const unsigned char scan =
            *cp <= 0x7E ? pc::altCharacterScanCode(static_cast<char>(*cp)) : 0;
        if (scan == 0 || isDigitKey(scan)) return {};
        return taken(key::extended(scan));
    }
    if (*cp < 0x20 || *cp == 0x7F) return {};
    if (const auto code = unicodeToCp437(*cp))
        return taken(std::string(1, static_cast<char>(*code)));
    return {}; // a character code page 437 does not have
}
