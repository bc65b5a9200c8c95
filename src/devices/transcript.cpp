/*
 * Turns the screen into text and decides when that text makes a new entry. transcriptEntry
 * compares the screen with the characters it stored last, and only on a difference stores the new
 * ones, raises the count and formats the rows. transcribeTyping resets the row that this
 * comparison skips.
 */
#include "devices/transcript.h"

#include "console/cp437.h"

namespace {

// 0xFF is code page 437's no-break space, which looks as blank as the other two.
bool holdsNoCharacter(std::uint8_t character) {
    return character == ' ' || character == 0 || character == 0xFF;
}

// Whether the screen's text differs from the last entry's, leaving out the row skipped.
bool textChanged(const Transcript& transcript, const Screen& screen, int skippedRow) {
    for (int row = 1; row <= kScreenRows; ++row) {
        if (row == skippedRow) continue;
        for (int column = 1; column <= kScreenColumns; ++column) {
            const std::size_t index = std::size_t(row - 1) * kScreenColumns + (column - 1);
            if (screen.cells[index].character != transcript.lastCharacters[index]) return true;
        }
    }
    return false;
}

} // namespace

std::string screenRowsText(const Screen& screen) {
    std::string text;
    std::size_t shown = 0; // the text's length up to the last row that shows something
    for (int row = 1; row <= kScreenRows; ++row) {
        int width = kScreenColumns;
        while (width > 0 && holdsNoCharacter(screen.at(row, width).character)) --width;
        for (int column = 1; column <= width; ++column)
            appendUtf8(text, cp437ToUnicode(screen.at(row, column).character));
        text += '\n';
        // Blank rows above a row with text stay as empty lines, while those below the last one are
        // cut: text in rows 1 and 3 gives three lines.
        if (width > 0) shown = text.size();
    }
    text.resize(shown);
    return text;
}

void transcribeTyping(Transcript& transcript, bool typing) {
    transcript.typing = typing;
    // Rows count from 1, so 0 skips none. When typing ends, the finished line is therefore
    // compared again and can make an entry.
    transcript.typedRow = 0;
}

std::string transcriptEntry(Transcript& transcript, const Screen& screen) {
    if (!textChanged(transcript, screen, transcript.typedRow)) return {};
    for (std::size_t i = 0; i < screen.cells.size(); ++i)
        transcript.lastCharacters[i] = screen.cells[i].character;
    // Set only once an entry is due, so the first comparison of a line entry covers every row;
    // after that, changes in this row alone give no entry.
    if (transcript.typing) transcript.typedRow = screen.cursorRow;
    ++transcript.entries;
    return "-- " + std::to_string(transcript.entries) + " --\n" + screenRowsText(screen) + "\n";
}
