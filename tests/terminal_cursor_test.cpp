// The terminal shows the insert mode's tall cursor as a block where its type can change the
// cursor's shape, and gives the terminal its own shape back; a type that cannot is sent no
// such control.

#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "terminal_pty.h"

namespace {

// A typed line's cursor, then the insert mode, then overwrite again.
std::string cursorShapesOn(const char* type) {
    return terminalOutput(type, 25, [](TerminalDevice& terminal) {
        Screen screen;
        screen.cursorVisible = true;
        for (const bool tall : {false, true, false, true}) {
            screen.cursorTall = tall;
            screen.cursorColumn += 1;
            ++screen.revision;
            terminal.present(screen);
        }
    });
}

TEST(TerminalCursor, InsertModeIsABlockWhereTheTerminalCanShapeItsCursor) {
    const std::string block = "\x1b[1 q";
    const std::string own = "\x1b[0 q";
    const std::string xterm = cursorShapesOn("xterm");
    const std::size_t firstBlock = xterm.find(block);
    ASSERT_NE(firstBlock, std::string::npos);
    const std::size_t ownAgain = xterm.find(own, firstBlock);
    ASSERT_NE(ownAgain, std::string::npos);
    const std::size_t secondBlock = xterm.find(block, ownAgain);
    ASSERT_NE(secondBlock, std::string::npos);
    // left in insert mode: the way out gives the terminal its own shape back
    EXPECT_NE(xterm.find(own, secondBlock), std::string::npos);

    const std::string linux = cursorShapesOn("linux");
    EXPECT_EQ(linux.find(" q"), std::string::npos) << "no cursor-shape control on the console";
}

} // namespace
