#pragma once
// Drawing on the screen model: clearing, the cursor, texts and numbers by the printing rules.

#include <span>
#include <string_view>

struct Console;

enum class LineEnd { no, yes };

void clearScreen(Console& console);
void moveCursor(Console& console, int row, int column);
// Texts are code page 437 bytes: one byte, one cell.
void printText(Console& console, std::string_view text, LineEnd lineEnd = LineEnd::no);
void printNumber(Console& console, float value, LineEnd lineEnd = LineEnd::no);
// Column 1 of the next row; from row 24 or 25 rows 1 to 24 scroll up instead.
void newLine(Console& console);

// A text at its place on the screen (row and column, 1-based).
struct PlacedText {
    int row;
    int column;
    std::string_view text;
};
// Moves the cursor to the place and prints the text there.
void printAt(Console& console, PlacedText placed, LineEnd lineEnd = LineEnd::no);
// Prints each text at its place, in order, each ended by a line end: a page laid out as a table.
void printLayout(Console& console, std::span<const PlacedText> layout);
