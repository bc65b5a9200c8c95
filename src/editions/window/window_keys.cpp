#include "editions/window/window_keys.h"

#include <array>
#include <string_view>

#include "console/cp437.h"
#include "console/keys.h"
#include "console/pc_keys.h"

namespace {

struct NamedKey {
    SDL_Keycode symbol;
    pc::Key key;
    bool keypad = false; // only without Num Lock: with it the keypad types digits as text
};

constexpr std::array<NamedKey, 37> kNamedKeys = {{
    {SDLK_UP, pc::kUp},
    {SDLK_DOWN, pc::kDown},
    {SDLK_LEFT, pc::kLeft},
    {SDLK_RIGHT, pc::kRight},
    {SDLK_HOME, pc::kHome},
    {SDLK_END, pc::kEnd},
    {SDLK_PAGEUP, pc::kPageUp},
    {SDLK_PAGEDOWN, pc::kPageDown},
    {SDLK_INSERT, pc::kInsert},
    {SDLK_DELETE, pc::kDelete},
    {SDLK_F1, pc::functionKey(1)},
    {SDLK_F2, pc::functionKey(2)},
    {SDLK_F3, pc::functionKey(3)},
    {SDLK_F4, pc::functionKey(4)},
    {SDLK_F5, pc::functionKey(5)},
    {SDLK_F6, pc::functionKey(6)},
    {SDLK_F7, pc::functionKey(7)},
    {SDLK_F8, pc::functionKey(8)},
    {SDLK_F9, pc::functionKey(9)},
    {SDLK_F10, pc::functionKey(10)},
    {SDLK_F11, pc::functionKey(11)},
    {SDLK_F12, pc::functionKey(12)},
    {SDLK_KP_8, pc::kUp, true},
    {SDLK_KP_2, pc::kDown, true},
    {SDLK_KP_4, pc::kLeft, true},
    {SDLK_KP_6, pc::kRight, true},
    {SDLK_KP_7, pc::kHome, true},
    {SDLK_KP_1, pc::kEnd, true},
    {SDLK_KP_9, pc::kPageUp, true},
    {SDLK_KP_3, pc::kPageDown, true},
    {SDLK_KP_0, pc::kInsert, true},
    {SDLK_KP_PERIOD, pc::kDelete, true},
    {SDLK_TAB, pc::kTab},
    {SDLK_BACKSPACE, pc::kBackspace},
    {SDLK_RETURN, pc::kEnter},
    {SDLK_KP_ENTER, pc::kEnter},
    {SDLK_ESCAPE, pc::kEscape},
}};

// SDL's Mode, AltGr on some layouts, types characters (the layout's third level): it is
// neither Ctrl nor Alt here. Right Alt may be AltGr too (typedWithAltGr).
bool altGr(Uint16 modifiers) {
    return (modifiers & KMOD_MODE) != 0;
}

bool alt(Uint16 modifiers) {
    return (modifiers & KMOD_ALT) != 0 && !altGr(modifiers);
}

bool ctrl(Uint16 modifiers) {
    return (modifiers & KMOD_CTRL) != 0 && !altGr(modifiers);
}

bool shift(Uint16 modifiers) {
    return (modifiers & KMOD_SHIFT) != 0;
}

pc::Modifiers held(Uint16 modifiers) {
    return {.shift = shift(modifiers), .ctrl = ctrl(modifiers), .alt = alt(modifiers)};
}

// Alt with a character key: the scan code of the key that types it (0: none).
unsigned char altScanCode(SDL_Keycode symbol) {
    if (symbol < 0 || symbol > 0x7E) return 0;
    return pc::altKeyScanCode(static_cast<char>(symbol));
}

// SDL reports AltGr as Right Alt (on Windows with Left Ctrl), and only the text the press
// typed tells whether the layout gives Right Alt a level of its own: where it is plain Alt, it
// types the key's own character (alone or with Shift) or nothing; where it is AltGr, another
// one ("@" with AltGr+Q on a German keyboard), which is then the key.
bool typedWithAltGr(SDL_Keycode symbol, Uint16 modifiers, std::string_view text) {
    if ((modifiers & KMOD_RALT) == 0 || (modifiers & KMOD_LALT) != 0) return false;
    const Utf8Char typed = decodeUtf8(text);
    if (typed.status != Utf8Char::Status::whole) return false;
    if (typed.codePoint > 0x7E) return true;
    return pc::altCharacterScanCode(static_cast<char>(typed.codePoint)) != altScanCode(symbol);
}

} // namespace

std::string keyOfKeyDown(SDL_Keycode symbol, Uint16 modifiers) {
    if (isFullScreenToggle(symbol, modifiers)) return {};
    for (const NamedKey& named : kNamedKeys) {
        if (named.symbol != symbol) continue;
        if (named.keypad && (modifiers & KMOD_NUM)) return {};
        return key::ofPcKey(named.key, held(modifiers));
    }
    if (alt(modifiers)) {
        const unsigned char scan = altScanCode(symbol);
        return scan == 0 ? std::string() : key::extended(scan);
    }
    if (ctrl(modifiers) && symbol >= 0) {
        // Ctrl with a letter or one of [ \ ] ^ _ is the control character, as on the PC.
        if (const char control = pc::ctrlCharacter(static_cast<char32_t>(symbol)))
            return std::string(1, control);
    }
    return {}; // typed characters arrive as text input
}

KeyPress keyOfKeyPress(SDL_Keycode symbol, Uint16 modifiers,
                       std::optional<std::string_view> textBehind) {
    // Alt or Ctrl with a letter may send the letter as text too.
    if (isFullScreenToggle(symbol, modifiers)) return {{}, true};
    std::string key = keyOfKeyDown(symbol, modifiers);
    if (key.empty()) return {}; // a character typed, with or without AltGr, is its text
    if (textBehind && typedWithAltGr(symbol, modifiers, *textBehind)) return {};
    return {std::move(key), true};
}

std::vector<std::string> keysOfTextInput(std::string_view utf8) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char c = decodeUtf8(utf8.substr(i));
        if (c.status != Utf8Char::Status::whole) {
            ++i; // a broken or cut-off character loses its first byte, and the rest is read
            continue;
        }
        i += c.length;
        if (c.codePoint < 0x20 || c.codePoint == 0x7F) continue;
        if (const auto code = unicodeToCp437(c.codePoint))
            keys.emplace_back(1, static_cast<char>(*code));
    }
    return keys;
}

bool isFullScreenToggle(SDL_Keycode symbol, Uint16 modifiers) {
    return (symbol == SDLK_RETURN || symbol == SDLK_KP_ENTER) && alt(modifiers) && !ctrl(modifiers);
}
