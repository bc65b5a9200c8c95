/*
 * Looks through a row cell by cell and stops at the first thing that shows.
 */
#include "console/visible_rows.h"

bool rowHoldsVisibleText(const Screen& screen, int row) {
    if (screen.cursorVisible && screen.cursorRow == row) return true;
    for (int column = 1; column <= kScreenColumns; ++column) {
        const std::uint8_t c = screen.at(row, column).character;
        if (c != ' ' && c != 0 && c != 0xFF) return true;
        // A cell whose character is blank can still have lit pixels.
        if (screen.pixels.graphicsMode && screen.pixels.cellBits(row, column) != 0) return true;
    }
    return false;
}
