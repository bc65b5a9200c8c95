/*
 * Checks the line editor without a screen: edit feeds a key sequence to a fresh LineEditor through
 * applyKey, and the table compares the line, the position and the number of bells that result.
 * Enter and Ctrl+C have a test of their own, because edit counts bells and drops the other
 * effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "console/line_editor.h"

namespace {

using key::extended;
namespace scan = key::scan;

// The keys built by extended are two characters long and reach applyKey whole. Tab, Backspace and
// Esc are single characters and take the same way through edit as typed letters.
const std::string kLeft = extended(scan::kLeft), kRight = extended(scan::kRight),
                  kHome = extended(scan::kHome), kEnd = extended(scan::kEnd),
                  kIns = extended(scan::kInsert), kDel = extended(scan::kDelete),
                  kCtrlLeft = extended(scan::kCtrlLeft), kCtrlRight = extended(scan::kCtrlRight),
                  kCtrlEnd = extended(scan::kCtrlEnd), kTab = "\t", kBackspace = "\b",
                  kEsc = "\x1b";

struct EditCase {
    const char* name;
    std::vector<std::string> keys; // a text of one character per key, or one extended key
    std::string line;
    // Counted from 0 and standing before the character of that index, so typing "abc" leaves it at
    // 3, one past the last character.
    std::size_t position;
    // A row that leaves this out still checks something: that no key in it rang the bell.
    int bells = 0;
};

// Feeds the keys; texts longer than one character are typed character by character.
std::pair<LineEditor, int> edit(const std::vector<std::string>& keys) {
    LineEditor editor;
    int bells = 0;
    for (const std::string& k : keys) {
        std::vector<std::string> typed;
        // Both conditions are needed. "XY" also has two characters but is typed text and must be
        // split, while an extended key split in two would arrive as a NUL and an unrelated
        // character.
        if (k.size() == 2 && k[0] == '\0')
            typed.push_back(k);
        else
            for (char c : k) typed.emplace_back(1, c);
        // The keys go to one editor in order, so the insert mode and the position carry over from
        // each key to the next, also across the strings of a case.
        for (const std::string& one : typed)
            if (applyKey(editor, one) == KeyEffect::bell) ++bells;
    }
    return {editor, bells};
}

TEST(LineEditor, KeySequences) {
    // 255 characters is the longest line. Position 255 behind it is still valid, but a new
    // character there, or the blank that Right would add, has no room and rings the bell;
    // overwriting from Home needs no room.
    const std::string full(255, 'a');
    // Tab fills with blanks up to the next multiple of 8: from 2 to 8, and from 8 to 16. From 250
    // the stop would be 256, so five blanks reach 255 and the bell rings once. In overwrite mode
    // the five blanks from position 3 replace "defgh" of "abcdefghij" and leave "ij"; in insert
    // mode they push "def" along to position 8. Word moves stop at ASCII letters and digits: in
    // "x1-\x84y_z" they go from 0 to 4 and then to 6, past the \x84 and the underscore.
    const EditCase cases[] = {
        {"typing", {"abc"}, "abc", 3},
        {"overwrite by default", {"abc", kHome, "X"}, "Xbc", 1},
        {"insert in the middle", {"abc", kLeft, kLeft, kIns, "XY"}, "aXYbc", 3},
        {"Ctrl+R toggles insert", {"abc", kHome, "\x12", "X"}, "Xabc", 1},
        {"Ins twice is overwrite again", {"abc", kHome, kIns, kIns, "X"}, "Xbc", 1},
        {"Backspace", {"abc", kBackspace}, "ab", 2},
        {"Backspace in the middle", {"abc", kLeft, kBackspace}, "ac", 1},
        {"Backspace at position 0 removes the character there",
         {"abc", kHome, kBackspace},
         "bc",
         0},
        {"Backspace on an empty line", {kBackspace}, "", 0},
        {"Del", {"abc", kHome, kDel}, "bc", 0},
        {"Del at the end", {"abc", kDel}, "abc", 3},
        {"Left at the start stays", {"ab", kHome, kLeft, "X"}, "Xb", 1},
        {"Ctrl+] is Left", {"abc", "\x1d", "X"}, "abX", 3},
        {"Right moves on", {"abc", kHome, kRight, "X"}, "aXc", 2},
        {"Right at the end adds a blank", {"ab", kRight, kRight}, "ab  ", 4},
        {"Ctrl+\\ is Right", {"ab", "\x1c"}, "ab ", 3},
        {"Ctrl+K is Home, Ctrl+N is End", {"abc", "\x0b", "X", "\x0e", "Y"}, "XbcY", 4},
        {"End", {"abc", kHome, kEnd, "d"}, "abcd", 4},
        {"Ctrl+Left to the word before", {"ab, cd ef", kCtrlLeft}, "ab, cd ef", 7},
        {"Ctrl+Left twice", {"ab, cd ef", kCtrlLeft, kCtrlLeft}, "ab, cd ef", 4},
        {"Ctrl+B from inside a word", {"ab, cd ef", kLeft, "\x02"}, "ab, cd ef", 7},
        {"Ctrl+Left before the first word stays", {"  ab", kHome, kRight, kCtrlLeft}, "  ab", 1},
        {"Ctrl+Right to the next word", {"ab, cd ef", kHome, kCtrlRight}, "ab, cd ef", 4},
        {"Ctrl+F twice", {"ab, cd ef", kHome, "\x06", "\x06"}, "ab, cd ef", 7},
        {"Ctrl+Right after the last word stays",
         {"ab cd", kHome, kCtrlRight, kCtrlRight},
         "ab cd",
         3},
        {"words are letters and digits only",
         {"x1-\x84y_z", kHome, kCtrlRight, kCtrlRight},
         "x1-\x84y_z",
         6},
        {"Ctrl+End cuts from the position", {"abcdef", kLeft, kLeft, kLeft, kCtrlEnd}, "abc", 3},
        {"Ctrl+E is Ctrl+End", {"abcdef", kHome, kRight, "\x05"}, "a", 1},
        {"Esc clears the line", {"abc", kLeft, kEsc, "d"}, "d", 1},
        {"Ctrl+U clears the line", {"abc", "\x15"}, "", 0},
        {"Tab at the end", {"ab", kTab}, "ab      ", 8},
        {"Tab on a multiple of 8 goes a whole stop",
         {"abcdefgh", kTab},
         std::string("abcdefgh") + std::string(8, ' '),
         16},
        {"Tab overwrites", {"abcdefghij", kHome, kRight, kRight, kRight, kTab}, "abc     ij", 8},
        {"Tab inserts", {"abcdef", kHome, kRight, kRight, kRight, kIns, kTab}, "abc     def", 8},
        {"Ctrl letters that enter their character",
         {"\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a"},
         "\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a",
         11},
        {"code page 437 letters", {"M\x81ller \x84"}, "M\x81ller \x84", 8},
        {"bell keys",
         {"ab", extended(scan::kUp), extended(scan::kDown), extended(scan::kCtrlHome), "\x07",
          "\x0c", extended(key::altLetterScanCode('x')), extended(key::altLetterScanCode('A'))},
         "ab",
         2,
         7},
        {"ignored keys",
         {"ab", extended(scan::kPageUp), extended(scan::kPageDown), extended(scan::kF1),
          extended(scan::kF1 + 9), "\x0a", "\x14", "\x1e", "\x1f"},
         "ab",
         2},
        {"a 256th character sounds the bell", {full, "b"}, full, 255, 1},
        {"inserting into a full line sounds the bell", {full, kHome, kIns, "b"}, full, 0, 1},
        {"overwriting a full line is fine",
         {full, kHome, "b"},
         std::string("b") + full.substr(1),
         1},
        {"Right at the end of a full line sounds the bell", {full, kRight}, full, 255, 1},
        {"Tab stops at 255 with the bell",
         {std::string(250, 'a'), kTab},
         std::string(250, 'a') + std::string(5, ' '),
         255,
         1},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new editor, so an insert mode left on by one row can't change the next.
        const auto [editor, bells] = edit(c.keys);
        EXPECT_EQ(editor.line, c.line);
        EXPECT_EQ(editor.position, c.position);
        EXPECT_EQ(bells, c.bells);
    }
}

TEST(LineEditor, EnterAndCtrlCEndTheLineWithoutChangingIt) {
    LineEditor editor;
    editor.line = "abc";
    // Position 1 lies inside the line, so an Enter that moved to the end or cut off the rest would
    // show in the checks below.
    editor.position = 1;
    EXPECT_EQ(applyKey(editor, "\r"), KeyEffect::enter);
    // The same editor takes Ctrl+C after Enter, so the final checks cover both keys at once.
    EXPECT_EQ(applyKey(editor, "\x03"), KeyEffect::interrupt);
    EXPECT_EQ(editor.line, "abc");
    EXPECT_EQ(editor.position, 1u);
}

} // namespace
