/*
 * Translates SDL key presses and typed text into the game's key strings: either one code page 437
 * character or the form that key::extended builds from a scan code. The work is split so that a
 * character is not delivered twice. keyOfKeyDown answers for named keys and for Alt and Ctrl
 * combinations and returns an empty string for plain characters, which keysOfTextInput decodes
 * from the UTF-8 of the text event instead. The key lookup and isFullScreenToggle read the
 * modifiers through the same helpers, so AltGr counts as neither Alt nor Ctrl in both.
 */
#include "platform/window_keys.h"

#include <array>
#include <string_view>

#include "console/cp437.h"
#include "console/keys.h"

namespace {

// A key of the PC keyboard: its scan code alone and with Shift, Ctrl or Alt, as the BIOS
// reports them (the same codes the terminal's decoder gives).
struct PcKey {
    // scanKey takes a zero in a column to mean that the combination gives no key.
    unsigned char plain, shift, ctrl, alt;
};

constexpr PcKey kUp{72, 72, 141, 152}, kDown{80, 80, 145, 160}, kLeft{75, 75, 115, 155},
    kRight{77, 77, 116, 157}, kHome{71, 71, 119, 151}, kEnd{79, 79, 117, 159},
    kPageUp{73, 73, 132, 153}, kPageDown{81, 81, 118, 161}, kInsert{82, 82, 146, 162},
    kDelete{83, 83, 147, 163}, kF11{133, 135, 137, 139}, kF12{134, 136, 138, 140};

struct NamedKey {
    SDL_Keycode symbol;
    PcKey key;
    bool keypad = false; // only without Num Lock: with it the keypad types digits as text
};

// F1 gets 59, 84, 94 and 104, and F10 gets 68, 93, 103 and 113. The formula must not be used past
// 10: for 11 the Shift code would be 94, which is Ctrl+F1, so F11 and F12 have constants of their
// own.
constexpr PcKey functionKey(int n) { // F1 to F10
    return {static_cast<unsigned char>(58 + n), static_cast<unsigned char>(83 + n),
            static_cast<unsigned char>(93 + n), static_cast<unsigned char>(103 + n)};
}

constexpr std::array<NamedKey, 32> kNamedKeys = {{
    {SDLK_UP, kUp},
    {SDLK_DOWN, kDown},
    {SDLK_LEFT, kLeft},
    {SDLK_RIGHT, kRight},
    {SDLK_HOME, kHome},
    {SDLK_END, kEnd},
    {SDLK_PAGEUP, kPageUp},
    {SDLK_PAGEDOWN, kPageDown},
    {SDLK_INSERT, kInsert},
    {SDLK_DELETE, kDelete},
    {SDLK_F1, functionKey(1)},
    {SDLK_F2, functionKey(2)},
    {SDLK_F3, functionKey(3)},
    {SDLK_F4, functionKey(4)},
    {SDLK_F5, functionKey(5)},
    {SDLK_F6, functionKey(6)},
    {SDLK_F7, functionKey(7)},
    {SDLK_F8, functionKey(8)},
    {SDLK_F9, functionKey(9)},
    {SDLK_F10, functionKey(10)},
    {SDLK_F11, kF11},
    {SDLK_F12, kF12},
    {SDLK_KP_8, kUp, true},
    {SDLK_KP_2, kDown, true},
    {SDLK_KP_4, kLeft, true},
    {SDLK_KP_6, kRight, true},
    {SDLK_KP_7, kHome, true},
    {SDLK_KP_1, kEnd, true},
    {SDLK_KP_9, kPageUp, true},
    {SDLK_KP_3, kPageDown, true},
    {SDLK_KP_0, kInsert, true},
    {SDLK_KP_PERIOD, kDelete, true},
}};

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

bool shift(Uint16 modifiers) {
    return (modifiers & KMOD_SHIFT) != 0;
}

// With several modifiers held, only one column counts: Alt wins over Ctrl and Ctrl over Shift, so
// Ctrl+Shift+Left gives 115, the same as Ctrl+Left.
std::string scanKey(const PcKey& key, Uint16 modifiers) {
    const unsigned char scan = alt(modifiers)     ? key.alt
                               : ctrl(modifiers)  ? key.ctrl
                               : shift(modifiers) ? key.shift
                                                  : key.plain;
    return scan == 0 ? std::string() : key::extended(scan);
}

// Alt with a character key: the scan code of the key that types it (0: none).
unsigned char altScanCode(SDL_Keycode symbol) {
    // The range is checked before the cast because SDL's codes for keys without a character are
    // too large for a char and would be cut down to an unrelated one.
    if (symbol < 0 || symbol > 0x7E) return 0;
    const char c = static_cast<char>(symbol);
    if (const unsigned char letter = key::altLetterScanCode(c)) return letter;
    static constexpr std::string_view kKeys = "1234567890-=[];'`\\,./";
    static constexpr unsigned char kScans[] = {120, 121, 122, 123, 124, 125, 126,
                                               127, 128, 129, 130, 131, 26,  27,
                                               39,  40,  41,  43,  51,  52,  53};
    // kScans runs parallel to kKeys: '-' stands at position 10 and gives 130. A new key must go
    // into both at the same position.
    const std::size_t at = kKeys.find(c);
    return at == std::string_view::npos ? 0 : kScans[at];
}

} // namespace

std::string keyOfKeyDown(SDL_Keycode symbol, Uint16 modifiers) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.symbol != symbol) continue;
        // The empty result leaves the digit to the text event. Without Num Lock, keypad 8 goes on
        // as the Up key, 72.
        if (named.keypad && (modifiers & KMOD_NUM)) return {};
        return scanKey(named.key, modifiers);
    }
    switch (symbol) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return alt(modifiers) ? std::string() : "\r"; // Alt+Enter is the full-screen toggle
    case SDLK_ESCAPE:
        return alt(modifiers) ? key::extended(1) : "\x1b";
    case SDLK_BACKSPACE:
        return alt(modifiers) ? key::extended(14) : "\b";
    case SDLK_TAB:
        return alt(modifiers)     ? key::extended(165)
               : ctrl(modifiers)  ? key::extended(148)
               : shift(modifiers) ? key::extended(15)
                                  : "\t";
    default:
        break;
    }
    // This branch returns in either case, so with Ctrl and Alt both held the key counts as an Alt
    // key.
    if (alt(modifiers)) {
        const unsigned char scan = altScanCode(symbol);
        return scan == 0 ? std::string() : key::extended(scan);
    }
    // Ctrl+C gives 99 - 97 + 1 = 3, and Ctrl+[ gives the same string as Escape. Ctrl with another
    // character falls through to the empty result.
    if (ctrl(modifiers)) {
        // Ctrl with a letter or one of [ \ ] is the control character, as on the PC.
        if (symbol >= SDLK_a && symbol <= SDLK_z)
            return std::string(1, static_cast<char>(symbol - SDLK_a + 1));
        if (symbol == SDLK_LEFTBRACKET) return "\x1b";
        if (symbol == SDLK_BACKSLASH) return "\x1c";
        if (symbol == SDLK_RIGHTBRACKET) return "\x1d";
    }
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
        // The mask strips the length marker from the first byte: 0x1F is left for two bytes, 0x0F
        // for three, 0x07 for four. The bytes C3 A9 start with 3, and the loop makes (3 << 6) |
        // 0x29 = 0xE9.
        char32_t codePoint = length == 1 ? first : first & (0x7F >> length);
        // Checked before the loop so that a sequence cut off at the end of the text is not read
        // past it. A first byte that cannot start a character has length 1 and fails here too.
        bool whole = i + length <= utf8.size() && (length > 1 || first < 0x80);
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            whole = (c & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (c & 0x3F);
        }
        // After a malformed sequence only one byte is skipped, so a good character right behind it
        // is still found.
        i += whole ? length : 1;
        if (!whole || codePoint < 0x20 || codePoint == 0x7F) continue;
        // A character without a code page 437 code is dropped, so the result can be shorter than
        // the text, or empty.
        if (const auto code = unicodeToCp437(codePoint))
            keys.emplace_back(1, static_cast<char>(*code));
    }
    return keys;
}

bool isFullScreenToggle(SDL_Keycode symbol, Uint16 modifiers) {
    return (symbol == SDLK_RETURN || symbol == SDLK_KP_ENTER) && alt(modifiers) && !ctrl(modifiers);
}
