#include "platform/window_keys.h"

#include <array>

#include "console/cp437.h"
#include "console/keys.h"

namespace {

using namespace key::scan;

// The PC's scan codes of F11 and F12, which have no code in the F1 to F10 run.
constexpr unsigned char kF11 = 133;
constexpr unsigned char kF12 = 134;

struct NamedKey {
    SDL_Keycode symbol;
    std::string plain; // the game's key
    std::string ctrl;  // with Ctrl held; empty: as plain
};

const std::array<NamedKey, 26>& namedKeys() {
    using key::extended;
    static const std::array<NamedKey, 26> table = {{
        {SDLK_RETURN, "\r", ""},
        {SDLK_KP_ENTER, "\r", ""},
        {SDLK_ESCAPE, "\x1b", ""},
        {SDLK_BACKSPACE, "\b", ""},
        {SDLK_TAB, "\t", ""},
        {SDLK_UP, extended(kUp), ""},
        {SDLK_DOWN, extended(kDown), ""},
        {SDLK_LEFT, extended(kLeft), extended(kCtrlLeft)},
        {SDLK_RIGHT, extended(kRight), extended(kCtrlRight)},
        {SDLK_HOME, extended(kHome), extended(kCtrlHome)},
        {SDLK_END, extended(kEnd), extended(kCtrlEnd)},
        {SDLK_PAGEUP, extended(kPageUp), extended(kCtrlPageUp)},
        {SDLK_PAGEDOWN, extended(kPageDown), extended(kCtrlPageDown)},
        {SDLK_INSERT, extended(kInsert), ""},
        {SDLK_DELETE, extended(kDelete), ""},
        {SDLK_F1, extended(kF1), ""},
        {SDLK_F2, extended(kF1 + 1), ""},
        {SDLK_F3, extended(kF1 + 2), ""},
        {SDLK_F4, extended(kF1 + 3), ""},
        {SDLK_F5, extended(kF1 + 4), ""},
        {SDLK_F6, extended(kF1 + 5), ""},
        {SDLK_F7, extended(kF1 + 6), ""},
        {SDLK_F8, extended(kF1 + 7), ""},
        {SDLK_F9, extended(kF1 + 8), ""},
        {SDLK_F10, extended(kF1 + 9), ""},
        {SDLK_F11, extended(kF11), ""},
    }};
    return table;
}

// AltGr types characters (the layout's third level): it is neither Ctrl nor Alt here.
bool altGr(Uint16 modifiers) {
    return (modifiers & KMOD_MODE) != 0;
}

bool alt(Uint16 modifiers) {
    return (modifiers & KMOD_ALT) != 0 && !altGr(modifiers);
}

bool ctrl(Uint16 modifiers) {
    return (modifiers & KMOD_CTRL) != 0 && !altGr(modifiers);
}

} // namespace

std::string keyOfKeyDown(SDL_Keycode symbol, Uint16 modifiers) {
    if (symbol == SDLK_F12) return key::extended(kF12);
    for (const NamedKey& named : namedKeys()) {
        if (named.symbol != symbol) continue;
        if (alt(modifiers)) return {}; // Alt with an editing key is no key of the game
        return ctrl(modifiers) && !named.ctrl.empty() ? named.ctrl : named.plain;
    }
    const bool letter = symbol >= SDLK_a && symbol <= SDLK_z;
    if (ctrl(modifiers) && !alt(modifiers)) {
        // Ctrl with a letter or one of [ \ ] is the control character, as on the PC.
        if (letter) return std::string(1, static_cast<char>(symbol - SDLK_a + 1));
        if (symbol == SDLK_LEFTBRACKET) return "\x1b";
        if (symbol == SDLK_BACKSLASH) return "\x1c";
        if (symbol == SDLK_RIGHTBRACKET) return "\x1d";
        return {};
    }
    if (alt(modifiers) && !ctrl(modifiers) && letter)
        return key::extended(key::altLetterScanCode(static_cast<char>(symbol)));
    return {}; // typed characters arrive as text input
}

std::vector<std::string> keysOfTextInput(std::string_view utf8) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto first = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = first < 0x80             ? 1
                                   : (first & 0xE0) == 0xC0 ? 2
                                   : (first & 0xF0) == 0xE0 ? 3
                                   : (first & 0xF8) == 0xF0 ? 4
                                                            : 1;
        char32_t codePoint = length == 1 ? first : first & (0x7F >> length);
        bool whole = i + length <= utf8.size() && (length > 1 || first < 0x80);
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            whole = (c & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (c & 0x3F);
        }
        i += whole ? length : 1;
        if (!whole || codePoint < 0x20 || codePoint == 0x7F) continue;
        if (const auto code = unicodeToCp437(codePoint))
            keys.emplace_back(1, static_cast<char>(*code));
    }
    return keys;
}

bool isFullScreenToggle(SDL_Keycode symbol, Uint16 modifiers) {
    return (symbol == SDLK_RETURN || symbol == SDLK_KP_ENTER) && alt(modifiers) && !ctrl(modifiers);
}
