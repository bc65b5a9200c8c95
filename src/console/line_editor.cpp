/*
 * Works out what one key means and carries it out on the typed line. applyKey has editOf turn the
 * key into an Edit, by extendedEdit for two-character keys and by a table for control characters,
 * and then calls the small function for that edit. Those functions share the LineEditor and keep
 * its position between 0 and the line's length, which the string calls here rely on.
 */
#include "console/line_editor.h"

#include "console/keys.h"

namespace {

bool isWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Tries all 26 letters, because altLetterScanCode leads only from a letter to its code.
bool isAltLetter(unsigned char scanCode) {
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (key::altLetterScanCode(letter) == scanCode) return true;
    return false;
}

// In overwrite mode a character before the end replaces the one there, so a full line can still be
// changed. At the end of the line both modes add the character, and a line of 255 characters
// refuses it with the bell.
KeyEffect put(LineEditor& e, char c) {
    if (!e.insertMode && e.position < e.line.size()) {
        e.line[e.position++] = c;
        return KeyEffect::edited;
    }
    if (e.line.size() >= kLongestLine) return KeyEffect::bell;
    e.line.insert(e.position++, 1, c);
    return KeyEffect::edited;
}

// Puts blanks up to the next multiple of 8. The first comes before the test, so from position 3 it
// puts five and from position 8 it puts eight. In overwrite mode they replace the characters they
// pass.
KeyEffect tab(LineEditor& e) {
    do {
        if (put(e, ' ') == KeyEffect::bell) return KeyEffect::bell;
    } while (e.position % 8 != 0);
    return KeyEffect::edited;
}

// At position 0 there is nothing to the left, so the first character of the line goes instead and
// the position stays 0.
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
    // At the end of the line the key types a blank, which rings the bell when the line is full.
    return put(e, ' ');
}

// To the start of the word before the position; stays where it is when there is none.
KeyEffect previousWord(LineEditor& e) {
    // Works on a copy of the position, so that a failed search leaves the real one alone. In "ab
    // cd", position 5 leads to 3, and 3 leads to 0.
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
    // Reaching the end means that no further word starts: in "ab cd" position 0 leads to 3, but
    // from 3 the search ends at 5 and the position stays.
    if (p < e.line.size()) e.position = p;
    return KeyEffect::edited;
}

KeyEffect clearLine(LineEditor& e) {
    e.line.clear();
    e.position = 0;
    return KeyEffect::edited;
}

KeyEffect cutToEnd(LineEditor& e) {
    // With the position at the end this erases nothing; a position past the end would make erase
    // throw.
    e.line.erase(e.position);
    return KeyEffect::edited;
}

KeyEffect toggleInsert(LineEditor& e) {
    e.insertMode = !e.insertMode;
    return KeyEffect::edited;
}

// What a key asks the editor to do.
enum class Edit {
    ignore,
    type, // the key's character goes into the line
    enter,
    interrupt,
    backspace,
    remove,
    left,
    right,
    home,
    end,
    previousWord,
    nextWord,
    cutToEnd,
    clearLine,
    toggleInsert,
    tab,
    bell,
};

// Control characters 0 to 31, typed with Ctrl and a letter or one of @ [ \ ] ^ _.
constexpr Edit kControlEdits[32] = {
    Edit::ignore,    Edit::type,      Edit::previousWord, Edit::interrupt, // @ A B C
    Edit::type,      Edit::cutToEnd,  Edit::nextWord,     Edit::bell,      // D E F G
    Edit::backspace, Edit::tab,       Edit::ignore,       Edit::home,      // H I J K
    Edit::bell,      Edit::enter,     Edit::end,          Edit::type,      // L M N O
    Edit::type,      Edit::type,      Edit::toggleInsert, Edit::type,      // P Q R S
    Edit::ignore,    Edit::clearLine, Edit::type,         Edit::type,      // T U V W
    Edit::type,      Edit::type,      Edit::type,         Edit::clearLine, // X Y Z [ (Esc)
    Edit::right,     Edit::left,      Edit::ignore,       Edit::ignore,    // \ ] ^ _
};

Edit extendedEdit(unsigned char scanCode) {
    using namespace key::scan;
    switch (scanCode) {
    case kLeft:
        return Edit::left;
    case kRight:
        return Edit::right;
    case kHome:
        return Edit::home;
    case kEnd:
        return Edit::end;
    case kCtrlLeft:
        return Edit::previousWord;
    case kCtrlRight:
        return Edit::nextWord;
    case kCtrlEnd:
        return Edit::cutToEnd;
    case kInsert:
        return Edit::toggleInsert;
    case kDelete:
        return Edit::remove;
    case kUp:
    case kDown:
    case kCtrlHome:
        return Edit::bell;
    default:
        // The Alt letters are refused with the bell, while other scan codes not listed above are
        // ignored silently.
        return isAltLetter(scanCode) ? Edit::bell : Edit::ignore;
    }
}

Edit editOf(std::string_view k) {
    // The size must be tested along with the leading 0, since a single character 0 is looked up in
    // the control table instead.
    if (k.size() == 2 && k[0] == '\0') return extendedEdit(static_cast<unsigned char>(k[1]));
    if (k.size() != 1) return Edit::ignore;
    const auto c = static_cast<unsigned char>(k[0]);
    // The unsigned value makes characters from 128 up count as typed ones; as a negative char they
    // would fall below 32 and index outside the table.
    return c >= 32 ? Edit::type : kControlEdits[c];
}

} // namespace

KeyEffect applyKey(LineEditor& e, std::string_view k) {
    switch (editOf(k)) {
    case Edit::type:
        // Only one-character keys become Edit::type, so k[0] is there.
        return put(e, k[0]);
    case Edit::enter:
        return KeyEffect::enter;
    case Edit::interrupt:
        return KeyEffect::interrupt;
    case Edit::bell:
        return KeyEffect::bell;
    case Edit::ignore:
        return KeyEffect::ignored;
    case Edit::backspace:
        return backspace(e);
    case Edit::remove:
        return remove(e);
    case Edit::tab:
        return tab(e);
    case Edit::left:
        return left(e);
    case Edit::right:
        return right(e);
    case Edit::home:
        e.position = 0;
        return KeyEffect::edited;
    case Edit::end:
        e.position = e.line.size();
        return KeyEffect::edited;
    case Edit::previousWord:
        return previousWord(e);
    case Edit::nextWord:
        return nextWord(e);
    case Edit::cutToEnd:
        return cutToEnd(e);
    case Edit::clearLine:
        return clearLine(e);
    case Edit::toggleInsert:
        return toggleInsert(e);
    }
    return KeyEffect::ignored;
}
