/*
 * Reads the cells' characters out as UTF-8 and compares screens by their character codes.
 */
#include "console/screen_text.h"

#include <algorithm>

#include "console/cp437.h"

// Trailing blanks are kept, and the string can exceed 80 bytes because glyphs outside ASCII take
// several each.
std::string rowText(const Screen& screen, int row) {
    std::string text;
    for (int column = 1; column <= kScreenColumns; ++column)
        appendUtf8(text, cp437ToUnicode(screen.at(row, column).character));
    return text;
}

std::string screenText(const Screen& screen) {
    std::string text;
    for (int row = 1; row <= kScreenRows; ++row) text += rowText(screen, row) + "\n";
    return text;
}

bool sameText(const Screen& a, const Screen& b) {
    return std::equal(a.cells.begin(), a.cells.end(), b.cells.begin(),
                      [](const Cell& x, const Cell& y) { return x.character == y.character; });
}
