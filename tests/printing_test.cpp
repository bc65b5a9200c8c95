/*
 * Prints to a headless console and reads the result back from its screen cells and cursor. The
 * tests cover where numbers and texts wrap on the 80 columns, when a line end scrolls, and which
 * colours new cells take. Rows and columns count from 1, but the row strings count from 0, so
 * column 75 is index 74.
 */
#include <gtest/gtest.h>

#include "console/colours.h"
#include "console/printing.h"
#include "console/title_bar.h"
#include "game_fixture.h"

namespace {

TEST(Printing, ANumberThatDoesNotFitStartsOnTheNextRow) {
    TestGame t;
    moveCursor(t.console(), 3, 75);
    printNumber(t.console(), 1234.567f); // " 1234.567 " needs 10 cells, 6 are left
    EXPECT_EQ(t.row(3), std::string(80, ' '));
    EXPECT_EQ(t.row(4).substr(0, 10), " 1234.567 ");
    EXPECT_EQ(t.screen().cursorRow, 4);
    EXPECT_EQ(t.screen().cursorColumn, 11);
}

TEST(Printing, ANumberThatFitsStaysOnItsRow) {
    TestGame t;
    moveCursor(t.console(), 3, 75);
    printNumber(t.console(), 1234); // " 1234 " needs exactly the 6 cells left
    EXPECT_EQ(t.row(3).substr(74), " 1234 ");
}

TEST(Printing, ALongTextContinuesOnTheNextRow) {
    TestGame t;
    moveCursor(t.console(), 2, 1);
    // 85 characters fill row 2 and put 5 on row 3; the line end then moves the cursor to row 4.
    printText(t.console(), std::string(85, 'x'), LineEnd::yes);
    EXPECT_EQ(t.row(2), std::string(80, 'x'));
    EXPECT_EQ(t.row(3).substr(0, 6), "xxxxx ");
    EXPECT_EQ(t.screen().cursorRow, 4);
}

// Filling column 80 and the line end must share one move: wrapping at once and then ending the
// line would leave the cursor on row 3.
TEST(Printing, AFullRowWithLineEndMovesDownOnce) {
    TestGame t;
    moveCursor(t.console(), 1, 1);
    printText(t.console(), std::string(80, '*'), LineEnd::yes);
    EXPECT_EQ(t.screen().cursorRow, 2);
    EXPECT_EQ(t.screen().cursorColumn, 1);
}

TEST(Printing, LineEndOnRows24And25ScrollsRowsOneTo24AndKeepsRow25) {
    for (int startRow : {24, 25}) {
        SCOPED_TRACE(startRow);
        TestGame t;
        // The labels are printed without a line end, so filling rows 24 and 25 scrolls nothing
        // yet.
        for (int r = 1; r <= 25; ++r) {
            moveCursor(t.console(), r, 1);
            printText(t.console(), "row " + std::to_string(r));
        }
        // The colours change only after the labels stand, so the blank row 24 shows what the
        // scroll itself fills with.
        applyColour(t.console(), 7, 1);
        // Column 10 lies clear of the labels, which end by column 6, so the mark does not disturb
        // the rows compared below.
        moveCursor(t.console(), startRow, 10);
        printText(t.console(), "!", LineEnd::yes);
        EXPECT_EQ(t.row(1).substr(0, 5), "row 2");
        EXPECT_EQ(t.row(23).substr(0, 6), "row 24");
        EXPECT_EQ(t.row(24), std::string(80, ' '));
        EXPECT_EQ(t.screen().at(24, 1).background, 1) << "new row in the current colours";
        EXPECT_EQ(t.row(25).substr(0, 6), "row 25");
        EXPECT_EQ(t.screen().cursorRow, 24);
        EXPECT_EQ(t.screen().cursorColumn, 1);
    }
}

TEST(Printing, TitleBarFillsRowOneAndLeavesTheCareerColours) {
    for (bool colour : {true, false}) {
        SCOPED_TRACE(colour);
        TestGame t;
        // Set before the title bar is drawn, since both the bar and the colours it leaves behind
        // depend on it.
        t.console().colourDisplay = colour;
        showTitleBar(t.console());
        moveCursor(t.console(), 5, 11);
        printText(t.console(), "electio");
        for (int column = 1; column <= 80; ++column) {
            EXPECT_EQ(t.screen().at(1, column).foreground, colour ? 1 : 0);
            EXPECT_EQ(t.screen().at(1, column).background, 7);
        }
        // The 14 characters are centred: (80 - 14) / 2 = 33 blanks stand before them.
        EXPECT_EQ(t.row(1).substr(33, 14), "*** VORTAN ***");
        EXPECT_EQ(t.screen().at(5, 11).foreground, 7);
        EXPECT_EQ(t.screen().at(5, 11).background, colour ? 1 : 0);
    }
}

TEST(Printing, ClearScreenUsesTheCurrentColoursAndHomesTheCursor) {
    TestGame t;
    // Foreground 20 is 16 + 4: colour 4 with blinking on.
    applyColour(t.console(), 20, 9);
    moveCursor(t.console(), 10, 10);
    clearScreen(t.console());
    const Cell& cell = t.screen().at(25, 80);
    EXPECT_EQ(cell.foreground, 4);
    EXPECT_TRUE(cell.blink);
    EXPECT_EQ(cell.background, 1) << "background 9 shows as 1";
    EXPECT_EQ(t.screen().cursorRow, 1);
    EXPECT_EQ(t.screen().cursorColumn, 1);
}

} // namespace
