#include "platform/terminal_keys.h"

#include <optional>

#include "console/cp437.h"
#include "console/keys.h"

namespace {

constexpr char kEsc = 27;

// A key of the PC keyboard: its scan code alone and with Shift, Ctrl or Alt (0: no key).
struct PcKey {
    unsigned char plain, shift, ctrl, alt;
};

enum Base { up, down, left, right, home, end, pageUp, pageDown, insert, del, backTab, f1 };

// F1 to F12 follow backTab: kPcKeys[f1 + n - 1] is Fn.
constexpr PcKey kPcKeys[] = {
    {72, 72, 141, 152}, {80, 80, 145, 160},   {75, 75, 115, 155},   {77, 77, 116, 157},
    {71, 71, 119, 151}, {79, 79, 117, 159},   {73, 73, 132, 153},   {81, 81, 118, 161},
    {82, 82, 146, 162}, {83, 83, 147, 163},   {15, 15, 148, 165},   {59, 84, 94, 104},
    {60, 85, 95, 105},  {61, 86, 96, 106},    {62, 87, 97, 107},    {63, 88, 98, 108},
    {64, 89, 99, 109},  {65, 90, 100, 110},   {66, 91, 101, 111},   {67, 92, 102, 112},
    {68, 93, 103, 113}, {133, 135, 137, 139}, {134, 136, 138, 140},
};

// Modifier bits, as xterm counts them in its parameter (1 + the bits).
constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;

struct KeyForm {
    std::string_view form; // the sequence after ESC, without its modifier parameter
    int base;
    int implied = 0; // modifiers that the form itself stands for
};

// Every form the common terminals send. xterm and its kin (and tmux, screen) add a modifier
// parameter ("ESC [ 1 ; 5 D"); rxvt marks Ctrl and Shift by the final ("^", "$", "@") and
// its own letters; rxvt and the Linux console send Shift+F3 to F10 as F13 to F20.
constexpr KeyForm kKeyForms[] = {
    {"[A", up},
    {"[B", down},
    {"[C", right},
    {"[D", left},
    {"[H", home},
    {"[F", end},
    {"[Z", backTab},
    {"OA", up},
    {"OB", down},
    {"OC", right},
    {"OD", left},
    {"OH", home},
    {"OF", end},
    {"[a", up, kShift},
    {"[b", down, kShift},
    {"[c", right, kShift},
    {"[d", left, kShift},
    {"Oa", up, kCtrl},
    {"Ob", down, kCtrl},
    {"Oc", right, kCtrl},
    {"Od", left, kCtrl},
    {"[1~", home},
    {"[2~", insert},
    {"[3~", del},
    {"[4~", end},
    {"[5~", pageUp},
    {"[6~", pageDown},
    {"[7~", home},
    {"[8~", end},
    {"OP", f1},
    {"OQ", f1 + 1},
    {"OR", f1 + 2},
    {"OS", f1 + 3},
    {"[P", f1},
    {"[Q", f1 + 1},
    {"[R", f1 + 2},
    {"[S", f1 + 3},
    {"[[A", f1},
    {"[[B", f1 + 1},
    {"[[C", f1 + 2},
    {"[[D", f1 + 3},
    {"[[E", f1 + 4},
    {"[11~", f1},
    {"[12~", f1 + 1},
    {"[13~", f1 + 2},
    {"[14~", f1 + 3},
    {"[15~", f1 + 4},
    {"[17~", f1 + 5},
    {"[18~", f1 + 6},
    {"[19~", f1 + 7},
    {"[20~", f1 + 8},
    {"[21~", f1 + 9},
    {"[23~", f1 + 10},
    {"[24~", f1 + 11},
    {"[25~", f1 + 2, kShift},
    {"[26~", f1 + 3, kShift},
    {"[28~", f1 + 4, kShift},
    {"[29~", f1 + 5, kShift},
    {"[31~", f1 + 6, kShift},
    {"[32~", f1 + 7, kShift},
    {"[33~", f1 + 8, kShift},
    {"[34~", f1 + 9, kShift},
};

// Alt with a character key: the scan code of the key that types it (US layout).
unsigned char altScanCode(char c) {
    if (unsigned char letter = key::altLetterScanCode(c)) return letter;
    static constexpr std::string_view kPlain = "1234567890-=[];'`\\,./";
    static constexpr std::string_view kShifted = "!@#$%^&*()_+{}:\"~|<>?";
    static constexpr unsigned char kScans[] = {120, 121, 122, 123, 124, 125, 126,
                                               127, 128, 129, 130, 131, 26,  27,
                                               39,  40,  41,  43,  51,  52,  53};
    std::size_t at = kPlain.find(c);
    if (at == std::string_view::npos) at = kShifted.find(c);
    if (at != std::string_view::npos) return kScans[at];
    switch (c) {
    case 0x7F:
    case 8:
        return 14; // Alt+Backspace
    case 13:
        return 28; // Alt+Enter
    case 9:
        return 165; // Alt+Tab
    default:
        return 0;
    }
}

std::string pcKey(int base, int modifiers) {
    const PcKey& k = kPcKeys[base];
    const unsigned char scan = (modifiers & (kAlt | kMeta)) ? k.alt
                               : (modifiers & kCtrl)        ? k.ctrl
                               : (modifiers & kShift)       ? k.shift
                                                            : k.plain;
    return scan == 0 ? std::string() : key::extended(scan);
}

std::optional<std::string> keyOfForm(std::string_view form, int modifiers) {
    for (const KeyForm& f : kKeyForms)
        if (f.form == form) return pcKey(f.base, modifiers | f.implied);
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

// The length of the UTF-8 sequence that starts with this byte (0: not a start byte).
int utf8Length(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

DecodedKey decodeUtf8(std::string_view bytes, bool moreMayJoin) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const int length = utf8Length(lead);
    if (length == 0) return {false, 1, {}};
    char32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if (static_cast<std::size_t>(k) >= bytes.size())
            return moreMayJoin ? DecodedKey{true, 0, {}} : DecodedKey{false, 1, {}};
        const auto c = static_cast<unsigned char>(bytes[k]);
        if ((c & 0xC0) != 0x80) return {false, 1, {}}; // a broken character is dropped
        cp = (cp << 6) | (c & 0x3F);
    }
    const auto code = unicodeToCp437(cp);
    return {false, static_cast<std::size_t>(length),
            code ? std::string(1, static_cast<char>(*code)) : std::string()};
}

std::string withAlt(const std::string& k) {
    // Alt held with a key that has an Alt form of its own (rxvt sends ESC before the key)
    if (k.size() == 2 && k[0] == '\0')
        for (const PcKey& p : kPcKeys)
            if (static_cast<unsigned char>(k[1]) == p.plain ||
                static_cast<unsigned char>(k[1]) == p.shift ||
                static_cast<unsigned char>(k[1]) == p.ctrl)
                return key::extended(p.alt);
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
        const DecodedKey altEscape{false, 2, key::extended(1)};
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
    if (b == 0) return {false, 1, key::extended(3)};                   // Ctrl+Space, Ctrl+2
    if (b == 0x7F) return {false, 1, std::string(1, key::kBackspace)}; // most terminals' Backspace
    if (b < 0x80) return {false, 1, std::string(1, static_cast<char>(b))};
    if (charset.utf8) return decodeUtf8(bytes, moreMayJoin);
    const std::uint8_t code = charset.highBytes[b - 128];
    return {false, 1, code != 0 ? std::string(1, static_cast<char>(code)) : std::string()};
}
