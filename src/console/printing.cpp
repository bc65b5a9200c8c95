/*
 * Writes characters into the screen's cells at the cursor, wrapping and scrolling as needed.
 * Numbers, placed texts and layouts all go through printText, which hands single bytes to
 * putCharacter and leaves row changes to newLine. The public functions raise the screen's revision
 * so that a device notices the change.
 */
#include "console/printing.h"

#include "console/console.h"
#include "console/number_form.h"

namespace {

// The row that scrolls away is row 1; row 25 is never moved.
constexpr int kLastScrollingRow = 24;

// Foregrounds from 16 up mean blinking: 20 is colour 4 with blink.
Cell blankCell(const Console& console) {
    return Cell{' ', static_cast<std::uint8_t>(console.foreground & 15),
                static_cast<std::uint8_t>(console.background & 7), console.foreground >= 16};
}

void scrollUp(Console& console) {
    Screen& s = console.screen;
    // Goes from the top down, so each row is copied before it is overwritten.
    for (int row = 1; row < kLastScrollingRow; ++row)
        for (int column = 1; column <= kScreenColumns; ++column)
            s.at(row, column) = s.at(row + 1, column);
    for (int column = 1; column <= kScreenColumns; ++column)
        s.at(kLastScrollingRow, column) = blankCell(console);
}

void putCharacter(Console& console, unsigned char c) {
    Screen& s = console.screen;
    // The wrap waits for the next character, so a text that exactly fills the row does not scroll
    // the screen by itself.
    if (s.cursorColumn > kScreenColumns) newLine(console);
    Cell cell = blankCell(console);
    cell.character = c;
    s.at(s.cursorRow, s.cursorColumn) = cell;
    ++s.cursorColumn;
}

} // namespace

void newLine(Console& console) {
    Screen& s = console.screen;
    if (s.cursorRow >= kLastScrollingRow) {
        scrollUp(console);
        s.cursorRow = kLastScrollingRow;
    } else {
        ++s.cursorRow;
    }
    s.cursorColumn = 1;
    ++s.revision;
}

void clearScreen(Console& console) {
    console.screen.cells.fill(blankCell(console));
    console.screen.cursorRow = 1;
    console.screen.cursorColumn = 1;
    ++console.screen.revision;
}

void moveCursor(Console& console, int row, int column) {
    console.screen.cursorRow = row;
    console.screen.cursorColumn = column;
    ++console.screen.revision;
}

void printText(Console& console, std::string_view text, LineEnd lineEnd) {
    Screen& s = console.screen;
    const int room = kScreenColumns - s.cursorColumn + 1;
    // A text that does not fit moves to the next row whole: at column 70 there is room for 11
    // characters, so 12 start a new row. From column 1 a longer text simply wraps.
    if (s.cursorColumn != 1 && static_cast<int>(text.size()) > room) newLine(console);
    for (char c : text) putCharacter(console, static_cast<unsigned char>(c));
    if (lineEnd == LineEnd::yes) newLine(console);
    ++s.revision;
}

void printNumber(Console& console, float value, LineEnd lineEnd) {
    printText(console, numberForm(value), lineEnd);
}

void printAt(Console& console, PlacedText placed, LineEnd lineEnd) {
    moveCursor(console, placed.row, placed.column);
    printText(console, placed.text, lineEnd);
}

// The line end after an entry in row 24 or 25 scrolls rows 1 to 24 up, taking earlier entries
// along.
void printLayout(Console& console, std::span<const PlacedText> layout) {
    for (const PlacedText& placed : layout) printAt(console, placed, LineEnd::yes);
}
