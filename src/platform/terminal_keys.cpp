#include "platform/terminal_keys.h"

#include <cctype>
#include <optional>

#include "console/cp437.h"
#include "console/keys.h"

namespace {

using namespace key::scan;

constexpr char kEsc = 27;

// Modifier parameter of xterm-style sequences: 1 + (shift 1, alt 2, ctrl 4).
bool hasCtrl(int modifier) {
    return modifier > 1 && ((modifier - 1) & 4) != 0;
}

std::optional<unsigned char> cursorKey(char final, bool ctrl) {
    switch (final) {
    case 'A':
        return kUp;
    case 'B':
        return kDown;
    case 'C':
        return ctrl ? kCtrlRight : kRight;
    case 'D':
        return ctrl ? kCtrlLeft : kLeft;
    case 'H':
        return ctrl ? kCtrlHome : kHome;
    case 'F':
        return ctrl ? kCtrlEnd : kEnd;
    case 'P':
        return kF1;
    case 'Q':
        return kF1 + 1;
    case 'R':
        return kF1 + 2;
    case 'S':
        return kF1 + 3;
    // rxvt sends Ctrl with the arrows as ESC O a..d
    case 'a':
        return kUp;
    case 'b':
        return kDown;
    case 'c':
        return kCtrlRight;
    case 'd':
        return kCtrlLeft;
    default:
        return std::nullopt;
    }
}

// ESC [ n ~ : the editing block and the function keys.
std::optional<unsigned char> tildeKey(int number, bool ctrl) {
    switch (number) {
    case 1:
    case 7:
        return ctrl ? kCtrlHome : kHome;
    case 2:
        return kInsert;
    case 3:
        return kDelete;
    case 4:
    case 8:
        return ctrl ? kCtrlEnd : kEnd;
    case 5:
        return ctrl ? kCtrlPageUp : kPageUp;
    case 6:
        return ctrl ? kCtrlPageDown : kPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return kF1 + (number - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
        return kF1 + 5 + (number - 17);
    default:
        return std::nullopt; // F11, F12 and others have no key here
    }
}

// rxvt marks Ctrl on the editing block with '^' instead of '~'.
struct Sequence {
    std::size_t length = 0;            // bytes taken, including the ESC
    std::optional<unsigned char> scan; // the key, if it is one the game knows
};

Sequence readCsi(std::string_view s) {
    // s starts after "ESC ["
    if (!s.empty() && s[0] == '[') { // Linux console: ESC [ [ A..E are F1..F5
        if (s.size() >= 2 && s[1] >= 'A' && s[1] <= 'E')
            return {4, static_cast<unsigned char>(kF1 + (s[1] - 'A'))};
        return {2, std::nullopt};
    }
    std::size_t i = 0;
    int params[4] = {0, 0, 0, 0};
    int count = 0;
    bool any = false;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';' || s[i] == '<' ||
                            s[i] == '?' || s[i] == '>')) {
        if (s[i] == ';') {
            if (count < 3) ++count;
        } else if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            params[count] = params[count] * 10 + (s[i] - '0');
            any = true;
        }
        ++i;
    }
    while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) ++i; // intermediate bytes
    if (i >= s.size()) return {2 + i, std::nullopt};          // cut off: drop it
    const char final = s[i];
    const std::size_t length = 2 + i + 1;
    if (final == '~' || final == '^' || final == '$') {
        const bool ctrl = final == '^' || hasCtrl(params[1]);
        return {length, any ? tildeKey(params[0], ctrl) : std::nullopt};
    }
    return {length, cursorKey(final, hasCtrl(params[1]))};
}

Sequence readSs3(std::string_view s) {
    // s starts after "ESC O"; xterm may put a modifier digit before the final
    std::size_t i = 0;
    int modifier = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        modifier = modifier * 10 + (s[i++] - '0');
    if (i >= s.size()) return {2 + i, std::nullopt};
    return {2 + i + 1, cursorKey(s[i], hasCtrl(modifier))};
}

// The length of the UTF-8 sequence that starts with this byte (0: not a start byte).
int utf8Length(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

std::string controlKey(unsigned char b) {
    if (b == 0x7F) return std::string(1, key::kBackspace); // most terminals' Backspace
    return std::string(1, static_cast<char>(b));
}

} // namespace

std::vector<std::string> KeyDecoder::decode(std::string_view bytes) const {
    std::vector<std::string> keys;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == kEsc) {
            const std::string_view rest = bytes.substr(i + 1);
            if (rest.empty()) {
                keys.emplace_back(1, kEsc);
                ++i;
            } else if (rest[0] == '[' || rest[0] == 'O') {
                const Sequence seq =
                    rest[0] == '[' ? readCsi(rest.substr(1)) : readSs3(rest.substr(1));
                if (seq.scan) keys.push_back(key::extended(*seq.scan));
                i += seq.length;
            } else if (unsigned char alt = key::altLetterScanCode(rest[0])) {
                keys.push_back(key::extended(alt));
                i += 2;
            } else {
                keys.emplace_back(1, kEsc); // Escape followed by an ordinary key
                ++i;
            }
        } else if (b < 0x20 || b == 0x7F) {
            if (b != 0) keys.push_back(controlKey(b)); // Ctrl+Space has no key here
            ++i;
        } else if (b < 0x80) {
            keys.emplace_back(1, static_cast<char>(b));
            ++i;
        } else if (!utf8) {
            if (auto code = unicodeToCp437(b)) keys.emplace_back(1, static_cast<char>(*code));
            ++i;
        } else {
            const int length = utf8Length(b);
            if (length == 0 || i + length > bytes.size()) {
                ++i; // a broken or cut-off character is dropped
                continue;
            }
            char32_t cp = b & (0x7F >> length);
            bool valid = true;
            for (int k = 1; k < length; ++k) {
                const auto c = static_cast<unsigned char>(bytes[i + k]);
                valid = valid && (c & 0xC0) == 0x80;
                cp = (cp << 6) | (c & 0x3F);
            }
            i += valid ? length : 1;
            if (!valid) continue;
            if (auto code = unicodeToCp437(cp)) keys.emplace_back(1, static_cast<char>(*code));
        }
    }
    return keys;
}

bool endsInsideEscape(std::string_view bytes) {
    const std::size_t escape = bytes.rfind(kEsc);
    if (escape == std::string_view::npos) return false;
    const std::string_view rest = bytes.substr(escape + 1);
    if (rest.empty()) return true;
    if (rest[0] != '[' && rest[0] != 'O') return false;
    // a sequence is complete once its final byte (0x40 to 0x7E) has come
    for (std::size_t i = 1; i < rest.size(); ++i) {
        const auto c = static_cast<unsigned char>(rest[i]);
        if (c >= 0x40 && c <= 0x7E && !(rest[0] == '[' && i == 1 && c == '[')) return false;
    }
    return true;
}
