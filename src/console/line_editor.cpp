#include "console/line_editor.h"

#include "console/keys.h"

namespace {

namespace ctrl {
constexpr char kC = 3, kE = 5, kF = 6, kB = 2, kG = 7, kJ = 10, kK = 11, kL = 12, kN = 14, kR = 18,
               kT = 20, kU = 21, kBackslash = 28, kBracket = 29;
} // namespace ctrl

bool isWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isAltLetter(unsigned char scanCode) {
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (key::altLetterScanCode(letter) == scanCode) return true;
    return false;
}

// The Ctrl letters that put their control character into the line.
bool isEnteredControl(char c) {
    switch (c) {
    case 1:  // A
    case 4:  // D
    case 15: // O
    case 16: // P
    case 17: // Q
    case 19: // S
    case 22: // V
    case 23: // W
    case 24: // X
    case 25: // Y
    case 26: // Z
        return true;
    default:
        return false;
    }
}

KeyEffect put(LineEditor& e, char c) {
    if (!e.insertMode && e.position < e.line.size()) {
        e.line[e.position++] = c;
        return KeyEffect::edited;
    }
    if (e.line.size() >= kLongestLine) return KeyEffect::bell;
    e.line.insert(e.position++, 1, c);
    return KeyEffect::edited;
}

KeyEffect tab(LineEditor& e) {
    do {
        if (put(e, ' ') == KeyEffect::bell) return KeyEffect::bell;
    } while (e.position % 8 != 0);
    return KeyEffect::edited;
}

KeyEffect backspace(LineEditor& e) {
    if (e.position > 0)
        e.line.erase(--e.position, 1);
    else if (!e.line.empty())
        e.line.erase(0, 1);
    return KeyEffect::edited;
}

KeyEffect remove(LineEditor& e) {
    if (e.position < e.line.size()) e.line.erase(e.position, 1);
    return KeyEffect::edited;
}

KeyEffect left(LineEditor& e) {
    if (e.position > 0) --e.position;
    return KeyEffect::edited;
}

KeyEffect right(LineEditor& e) {
    if (e.position < e.line.size()) {
        ++e.position;
        return KeyEffect::edited;
    }
    return put(e, ' ');
}

// To the start of the word before the position; stays where it is when there is none.
KeyEffect previousWord(LineEditor& e) {
    std::size_t p = e.position;
    while (p > 0 && !isWordCharacter(e.line[p - 1])) --p;
    if (p == 0) return KeyEffect::edited;
    while (p > 0 && isWordCharacter(e.line[p - 1])) --p;
    e.position = p;
    return KeyEffect::edited;
}

// To the start of the word after the position; stays where it is when there is none.
KeyEffect nextWord(LineEditor& e) {
    std::size_t p = e.position;
    while (p < e.line.size() && isWordCharacter(e.line[p])) ++p;
    while (p < e.line.size() && !isWordCharacter(e.line[p])) ++p;
    if (p < e.line.size()) e.position = p;
    return KeyEffect::edited;
}

KeyEffect clearLine(LineEditor& e) {
    e.line.clear();
    e.position = 0;
    return KeyEffect::edited;
}

KeyEffect cutToEnd(LineEditor& e) {
    e.line.erase(e.position);
    return KeyEffect::edited;
}

KeyEffect toggleInsert(LineEditor& e) {
    e.insertMode = !e.insertMode;
    return KeyEffect::edited;
}

KeyEffect extendedKey(LineEditor& e, unsigned char scanCode) {
    using namespace key::scan;
    switch (scanCode) {
    case kLeft:
        return left(e);
    case kRight:
        return right(e);
    case kHome:
        e.position = 0;
        return KeyEffect::edited;
    case kEnd:
        e.position = e.line.size();
        return KeyEffect::edited;
    case kCtrlLeft:
        return previousWord(e);
    case kCtrlRight:
        return nextWord(e);
    case kCtrlEnd:
        return cutToEnd(e);
    case kInsert:
        return toggleInsert(e);
    case kDelete:
        return remove(e);
    case kUp:
    case kDown:
    case kCtrlHome:
        return KeyEffect::bell;
    default:
        return isAltLetter(scanCode) ? KeyEffect::bell : KeyEffect::ignored;
    }
}

} // namespace

KeyEffect applyKey(LineEditor& e, std::string_view k) {
    if (k.size() == 2 && k[0] == '\0') return extendedKey(e, static_cast<unsigned char>(k[1]));
    if (k.size() != 1) return KeyEffect::ignored;
    const char c = k[0];
    if (static_cast<unsigned char>(c) >= 32) return put(e, c);
    switch (c) {
    case key::kEnter:
        return KeyEffect::enter;
    case ctrl::kC:
        return KeyEffect::interrupt;
    case key::kBackspace:
        return backspace(e);
    case key::kTab:
        return tab(e);
    case key::kEscape:
    case ctrl::kU:
        return clearLine(e);
    case ctrl::kBracket:
        return left(e);
    case ctrl::kBackslash:
        return right(e);
    case ctrl::kK:
        e.position = 0;
        return KeyEffect::edited;
    case ctrl::kN:
        e.position = e.line.size();
        return KeyEffect::edited;
    case ctrl::kB:
        return previousWord(e);
    case ctrl::kF:
        return nextWord(e);
    case ctrl::kE:
        return cutToEnd(e);
    case ctrl::kR:
        return toggleInsert(e);
    case ctrl::kG:
    case ctrl::kL:
        return KeyEffect::bell;
    case ctrl::kJ:
    case ctrl::kT:
        return KeyEffect::ignored;
    default:
        return isEnteredControl(c) ? put(e, c) : KeyEffect::ignored;
    }
}
