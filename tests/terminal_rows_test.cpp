#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/screen.h"
#include "terminal_pty.h"

namespace {

constexpr std::string_view kRow25Needed = "VORTAN needs a terminal of 80 x 25 characters here.";

void putText(Screen& screen, int row, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        screen.at(row, static_cast<int>(i) + 1).character = static_cast<std::uint8_t>(text[i]);
    ++screen.revision;
}

// The terminal device on a terminal of 80 columns and the given rows presents a screen, then
// the same with a character on row 25, then without it again. Returns everything it wrote;
// it leaves without printing its last screen, so each text in the output was drawn.
std::string presentedOnRows(unsigned short rows) {
    return terminalOutput("xterm", rows, [](TerminalDevice& terminal) {
        Screen screen;
        putText(screen, 1, "FIRSTROW");
        terminal.present(screen);
        putText(screen, 25, "X");
        terminal.present(screen);
        putText(screen, 25, " ");
        terminal.present(screen);
    });
}

// A terminal of 24 rows shows rows 1 to 24 as long as row 25 is empty; should row 25 hold
// anything, it asks for 80 x 25 rather than hide it, and plays on once row 25 is empty again.
TEST(TerminalRows, Row25WithTextOnlyOn24RowsGetsTheMessage) {
    const std::string on24 = presentedOnRows(24);
    const std::size_t message = on24.find(kRow25Needed);
    ASSERT_NE(message, std::string::npos) << on24.size() << " bytes written, no message";
    EXPECT_LT(on24.find("FIRSTROW"), message);
    EXPECT_GT(on24.rfind("FIRSTROW"), message) << "the screen was not drawn again";

    const std::string on25 = presentedOnRows(25);
    EXPECT_NE(on25.find("FIRSTROW"), std::string::npos);
    EXPECT_EQ(on25.find(kRow25Needed), std::string::npos);
}

} // namespace
