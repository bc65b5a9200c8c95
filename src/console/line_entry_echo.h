#pragma once
// The echo of the line being typed: it starts at the cursor, goes on at column 1 of the next
// row past column 80 and scrolls the screen by the line-end rule when it needs a new row.

#include <cstddef>
#include <vector>

struct Console;
struct LineEditor;

struct LineEcho {
    int startColumn = 1;   // 1 to 81; 81 means the echo begins on the next row
    std::vector<int> rows; // the screen row of each row the echo has used; below 1: scrolled away
    std::size_t drawn = 0; // characters on the screen from the last drawing
};

LineEcho beginEcho(const Console& console);
// Draws the line (blanking what is left of a longer one) and puts the cursor on the edit
// position.
void showLine(Console& console, LineEcho& echo, const LineEditor& editor);
// Column 1 of the row below the end of the line, by the line-end rule.
void endEcho(Console& console, const LineEcho& echo, const LineEditor& editor);
