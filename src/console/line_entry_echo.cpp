#include "console/line_entry_echo.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/printing.h"

namespace {

struct Place {
    std::size_t row; // index into LineEcho::rows
    int column;      // 1 to 80
};

Place placeOf(const LineEcho& echo, std::size_t index) {
    const std::size_t offset = static_cast<std::size_t>(echo.startColumn - 1) + index;
    return {offset / kScreenColumns, static_cast<int>(offset % kScreenColumns) + 1};
}

// A new row below the last one; the line-end rule may scroll the rows above it.
void addRow(Console& console, LineEcho& echo) {
    const int last = echo.rows.back();
    moveCursor(console, std::max(last, 1), 1);
    newLine(console);
    const int added = console.screen.cursorRow;
    if (added != last + 1) {
        for (int& row : echo.rows)
            if (row <= added) --row;
    }
    echo.rows.push_back(added);
}

} // namespace

LineEcho beginEcho(const Console& console) {
    LineEcho echo;
    echo.startColumn = console.screen.cursorColumn;
    echo.rows.push_back(console.screen.cursorRow);
    return echo;
}

void showLine(Console& console, LineEcho& echo, const LineEditor& editor) {
    const std::string& line = editor.line;
    const std::size_t cells = std::max(line.size(), echo.drawn);
    if (cells > 0)
        while (echo.rows.size() <= placeOf(echo, cells - 1).row) addRow(console, echo);

    // Row by row, so each piece fits its row and printing never breaks it.
    std::size_t index = 0;
    while (index < cells) {
        const Place start = placeOf(echo, index);
        const std::size_t length =
            std::min<std::size_t>(cells - index, kScreenColumns - start.column + 1);
        std::string piece(length, ' ');
        for (std::size_t k = 0; k < length && index + k < line.size(); ++k)
            piece[k] = line[index + k];
        if (const int row = echo.rows[start.row]; row >= 1) {
            moveCursor(console, row, start.column);
            printText(console, piece);
        }
        index += length;
    }
    echo.drawn = line.size();

    // After a full row the edit position is column 1 of the row below, so that row is taken
    // now (scrolling at the bottom, as the next character would).
    const Place cursor = placeOf(echo, editor.position);
    while (echo.rows.size() <= cursor.row) addRow(console, echo);
    moveCursor(console, std::max(echo.rows[cursor.row], 1), cursor.column);
}

void endEcho(Console& console, const LineEcho& echo, const LineEditor& editor) {
    const std::size_t lastRow = editor.line.empty() ? 0 : placeOf(echo, editor.line.size() - 1).row;
    moveCursor(console, std::max(echo.rows[lastRow], 1), 1);
    newLine(console);
}
