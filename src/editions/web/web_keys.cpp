#include "editions/web/web_keys.h"

#include <array>
#include <optional>

#include "console/cp437.h"
#include "console/keys.h"
#include "console/pc_keys.h"

namespace {

struct NamedKey {
    std::string_view name;
    std::string_view plain; // the game's key
    std::string_view ctrl;  // with Ctrl held; empty: Ctrl leaves it to the browser
};

std::string_view scan(unsigned char code) {
    // Two-character keys as views of static storage, one per scan code.
    static const std::array<std::string, 256> keys = [] {
        std::array<std::string, 256> all;
        for (int i = 0; i < 256; ++i) all[i] = key::extended(static_cast<unsigned char>(i));
        return all;
    }();
    return keys[code];
}

const std::array<NamedKey, 24>& namedKeys() {
    static const std::array<NamedKey, 24> table = {{
        {"Enter", "\r", ""},
        {"Escape", "\x1b", ""},
        {"Backspace", "\b", ""},
        {"Tab", "\t", ""}, // Ctrl+Tab changes the browser's tab
        {"ArrowUp", scan(pc::kUp.plain), ""},
        {"ArrowDown", scan(pc::kDown.plain), ""},
        {"ArrowLeft", scan(pc::kLeft.plain), scan(pc::kLeft.ctrl)},
        {"ArrowRight", scan(pc::kRight.plain), scan(pc::kRight.ctrl)},
        {"Home", scan(pc::kHome.plain), scan(pc::kHome.ctrl)},
        {"End", scan(pc::kEnd.plain), scan(pc::kEnd.ctrl)},
        {"PageUp", scan(pc::kPageUp.plain), ""}, // Ctrl+PageUp and PageDown change the tab
        {"PageDown", scan(pc::kPageDown.plain), ""},
        {"Insert", scan(pc::kInsert.plain), ""},
        {"Delete", scan(pc::kDelete.plain), ""},
        {"F1", scan(pc::functionKey(1).plain), ""},
        {"F2", scan(pc::functionKey(2).plain), ""},
        {"F3", scan(pc::functionKey(3).plain), ""},
        {"F4", scan(pc::functionKey(4).plain), ""},
        {"F5", "", ""}, // stays the browser's reload: the game has no use of its own for it
        {"F6", scan(pc::functionKey(6).plain), ""},
        {"F7", scan(pc::functionKey(7).plain), ""},
        {"F8", scan(pc::functionKey(8).plain), ""},
        {"F9", scan(pc::functionKey(9).plain), ""},
        {"F10", scan(pc::functionKey(10).plain), ""},
    }};
    return table;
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

WebKey namedKey(const BrowserKey& event) {
    for (const NamedKey& named : namedKeys()) {
        if (named.name != event.key) continue;
        if (event.alt) return {}; // Alt with an arrow walks the browser's history
        const std::string_view key = event.ctrl ? named.ctrl : named.plain;
        if (key.empty()) return {};
        return taken(std::string(key));
    }
    return {}; // modifiers, dead keys, F11, F12 and the like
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
        if (!isAsciiLetter(*cp)) return {};
        return taken(key::extended(pc::altLetterScanCode(static_cast<char>(*cp))));
    }
    if (*cp < 0x20 || *cp == 0x7F) return {};
    if (const auto code = unicodeToCp437(*cp))
        return taken(std::string(1, static_cast<char>(*code)));
    return {}; // a character code page 437 does not have
}
