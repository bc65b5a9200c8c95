#include "editions/terminal/terminal_keys.h"

#include <optional>

#include "console/cp437.h"
#include "console/keys.h"
#include "console/pc_keys.h"

namespace {

constexpr char kEsc = 27;

// Modifier bits, as xterm counts them in its parameter (1 + the bits).
constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;

struct KeyForm {
    std::string_view form; // the sequence after ESC, without its modifier parameter
    pc::Key key;
    int implied = 0; // modifiers that the form itself stands for
};

// Every form the common terminals send. xterm and its kin (and tmux, screen) add a modifier
// parameter ("ESC [ 1 ; 5 D"); rxvt marks Ctrl and Shift by the final ("^", "$", "@") and
// its own letters; rxvt and the Linux console send Shift+F3 to F10 as F13 to F20.
constexpr KeyForm kKeyForms[] = {
    {"[A", pc::kUp},
    {"[B", pc::kDown},
    {"[C", pc::kRight},
    {"[D", pc::kLeft},
    {"[H", pc::kHome},
    {"[F", pc::kEnd},
    {"[Z", pc::kTab, kShift},
    {"OA", pc::kUp},
    {"OB", pc::kDown},
    {"OC", pc::kRight},
    {"OD", pc::kLeft},
    {"OH", pc::kHome},
    {"OF", pc::kEnd},
    {"[a", pc::kUp, kShift},
    {"[b", pc::kDown, kShift},
    {"[c", pc::kRight, kShift},
    {"[d", pc::kLeft, kShift},
    {"Oa", pc::kUp, kCtrl},
    {"Ob", pc::kDown, kCtrl},
    {"Oc", pc::kRight, kCtrl},
    {"Od", pc::kLeft, kCtrl},
    {"[1~", pc::kHome},
    {"[2~", pc::kInsert},
    {"[3~", pc::kDelete},
    {"[4~", pc::kEnd},
    {"[5~", pc::kPageUp},
    {"[6~", pc::kPageDown},
    {"[7~", pc::kHome},
    {"[8~", pc::kEnd},
    {"OP", pc::functionKey(1)},
    {"OQ", pc::functionKey(2)},
    {"OR", pc::functionKey(3)},
    {"OS", pc::functionKey(4)},
    {"[P", pc::functionKey(1)},
    {"[Q", pc::functionKey(2)},
    {"[R", pc::functionKey(3)},
    {"[S", pc::functionKey(4)},
    {"[[A", pc::functionKey(1)},
    {"[[B", pc::functionKey(2)},
    {"[[C", pc::functionKey(3)},
    {"[[D", pc::functionKey(4)},
    {"[[E", pc::functionKey(5)},
    {"[11~", pc::functionKey(1)},
    {"[12~", pc::functionKey(2)},
    {"[13~", pc::functionKey(3)},
    {"[14~", pc::functionKey(4)},
    {"[15~", pc::functionKey(5)},
    {"[17~", pc::functionKey(6)},
    {"[18~", pc::functionKey(7)},
    {"[19~", pc::functionKey(8)},
    {"[20~", pc::functionKey(9)},
    {"[21~", pc::functionKey(10)},
    {"[23~", pc::functionKey(11)},
    {"[24~", pc::functionKey(12)},
    {"[25~", pc::functionKey(3), kShift},
    {"[26~", pc::functionKey(4), kShift},
    {"[28~", pc::functionKey(5), kShift},
    {"[29~", pc::functionKey(6), kShift},
    {"[31~", pc::functionKey(7), kShift},
    {"[32~", pc::functionKey(8), kShift},
    {"[33~", pc::functionKey(9), kShift},
    {"[34~", pc::functionKey(10), kShift},
};

// Alt with a character key: the scan code of the key that types it (US layout).
unsigned char altScanCode(char c) {
    if (const unsigned char typed = pc::altCharacterScanCode(c)) return typed;
    switch (c) {
    case 0x7F:
    case 8:
        return pc::kBackspace.alt;
    case 13:
        return pc::kEnter.alt;
    case 9:
        return pc::kTab.alt;
    default:
        return 0;
    }
}

std::string pcKey(const pc::Key& k, int modifiers) {
    return key::ofPcKey(k, {.shift = (modifiers & kShift) != 0,
                            .ctrl = (modifiers & kCtrl) != 0,
                            .alt = (modifiers & (kAlt | kMeta)) != 0});
}

std::optional<std::string> keyOfForm(std::string_view form, int modifiers) {
    for (const KeyForm& f : kKeyForms)
        if (f.form == form) return pcKey(f.key, modifiers | f.implied);
    return std::nullopt;
}

// An escape sequence after its ESC: complete (with its length and key), or cut off.
struct Sequence {
    bool complete = false;
    std::size_t length = 0; // bytes after the ESC
    std::string key;
};

// xterm's parameter m means 1 + the modifier bits.
int modifierBits(int parameter) {
    return parameter > 1 ? parameter - 1 : 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "[" or "O", parameters, final. s starts with the introducer.
Sequence readSequence(std::string_view s) {
    const char introducer = s[0];
    if (introducer == '[' && s.size() >= 2 && s[1] == '[') { // Linux console: ESC [ [ A
        if (s.size() < 3) return {};
        const auto form = keyOfForm(s.substr(0, 3), 0);
        return {true, 3, form.value_or("")};
    }
    int params[2] = {0, 0};
    int count = 0;
    std::size_t i = 1;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            if (params[count] < 10000) params[count] = params[count] * 10 + (c - '0');
        } else if (c == ';') {
            if (count == 0)
                count = 1;
            else
                params[1] = 0; // a third parameter: only the last two count
        } else if (c == '$' && introducer == '[' && i > 1 && isDigit(s[i - 1])) {
            break; // rxvt's Shift on the editing block
        } else if (c >= 0x20 && c <= 0x3F) {
            continue; // private marks and intermediate bytes
        } else {
            break;
        }
    }
    if (i >= s.size()) return {};
    const char final = s[i];
    if ((final < 0x40 || final > 0x7E) && final != '$')
        return {}; // a control character inside: the sequence was cut off
    Sequence seq{true, i + 1, {}};
    int modifiers = 0;
    std::string form(1, introducer);
    if (final == '~' || final == '^' || final == '$' || final == '@') {
        modifiers = modifierBits(params[1]);
        if (final == '^' || final == '@') modifiers |= kCtrl;
        if (final == '$' || final == '@') modifiers |= kShift;
        form += std::to_string(params[0]) + "~";
    } else {
        // "ESC [ 1 ; 5 D", and "ESC O 5 P" from older terminals
        modifiers = modifierBits(count == 1 ? params[1] : params[0]);
        form += final;
    }
    seq.key = keyOfForm(form, modifiers).value_or("");
    return seq;
}

// A character of a UTF-8 terminal as the game's key; one cut off in the middle waits for
// the rest while more bytes may join it, and a broken one loses its first byte.
DecodedKey utf8Key(std::string_view bytes, bool moreMayJoin) {
    const Utf8Char c = decodeUtf8(bytes);
    switch (c.status) {
    case Utf8Char::Status::whole: {
        const auto code = unicodeToCp437(c.codePoint);
        return {false, c.length, code ? std::string(1, static_cast<char>(*code)) : std::string()};
    }
    case Utf8Char::Status::incomplete:
        if (moreMayJoin) return {true, 0, {}};
        break;
    case Utf8Char::Status::broken:
        break;
    }
    return {false, 1, {}};
}

std::string withAlt(const std::string& k) {
    // Alt held with a key that has an Alt form of its own (rxvt sends ESC before the key)
    if (k.size() == 2 && k[0] == '\0')
        if (const unsigned char alt = pc::altScanCodeOf(static_cast<unsigned char>(k[1])))
            return key::extended(alt);
    return k;
}

DecodedKey decodeEscape(std::string_view bytes, bool moreMayJoin) {
    const std::string_view rest = bytes.substr(1);
    const DecodedKey escapeAlone{false, 1, std::string(1, kEsc)};
    const DecodedKey waiting{true, 0, {}};
    if (rest.empty()) return moreMayJoin ? waiting : escapeAlone;
    if (rest[0] == '[' || rest[0] == 'O') {
        const Sequence seq = readSequence(rest);
        if (seq.complete) return {false, 1 + seq.length, seq.key};
        if (moreMayJoin) return waiting;
        return {false, 2, key::extended(altScanCode(rest[0]))}; // Alt+[ or Alt+O
    }
    if (rest[0] == kEsc) { // rxvt's Alt with a cursor or function key, or Alt+Esc
        const DecodedKey altEscape{false, 2, key::extended(pc::kEscape.alt)};
        if (rest.size() == 1) return moreMayJoin ? waiting : altEscape;
        if (rest[1] != '[' && rest[1] != 'O') return altEscape;
        const Sequence seq = readSequence(rest.substr(1));
        if (seq.complete) return {false, 2 + seq.length, withAlt(seq.key)};
        return moreMayJoin ? waiting : altEscape;
    }
    if (const unsigned char alt = altScanCode(rest[0])) return {false, 2, key::extended(alt)};
    return escapeAlone; // Escape followed by a key that has no Alt form
}

} // namespace

std::array<std::uint8_t, 128> KeyCharset::latin1() {
    std::array<std::uint8_t, 128> table{};
    for (int b = 128; b < 256; ++b)
        table[b - 128] = unicodeToCp437(static_cast<char32_t>(b)).value_or(0);
    return table;
}

DecodedKey decodeFirstKey(std::string_view bytes, bool moreMayJoin, const KeyCharset& charset) {
    const auto b = static_cast<unsigned char>(bytes[0]);
    if (b == kEsc) return decodeEscape(bytes, moreMayJoin);
    if (b == 0) return {false, 1, key::extended(pc::kCtrl2)};          // Ctrl+Space, Ctrl+2
    if (b == 0x7F) return {false, 1, std::string(1, key::kBackspace)}; // most terminals' Backspace
    if (b < 0x80) return {false, 1, std::string(1, static_cast<char>(b))};
    if (charset.utf8) return utf8Key(bytes, moreMayJoin);
    const std::uint8_t code = charset.highBytes[b - 128];
    return {false, 1, code != 0 ? std::string(1, static_cast<char>(code)) : std::string()};
}
