/*
 * Feeds argument lists to parseCommandLine and checks the window, shape and cell-width flags it
 * returns, along with whether an error is set. A table covers the combinations; separate checks
 * then pin the exact wording of three errors and look for --window in the usage text.
 */
#include <gtest/gtest.h>

#include "editions/native/command_line.h"

namespace {

TEST(WindowOptions, TheWindowAndItsShapeAreChosenOnTheCommandLine) {
    struct Case {
        std::vector<std::string> arguments;
        bool window, fourByThree, nineDots, error;
    };
    // A repeated option takes its last value, so 4:3 followed by 16:10 leaves fourByThree false.
    // An error keeps the flags already read: --window with --aspect=5:4 still reports window true.
    // A shortened --vg counts as --vga9.
    const Case cases[] = {
        {{}, false, false, false, false},
        {{"--window"}, true, false, false, false},
        {{"--window", "--aspect=4:3"}, true, true, false, false},
        {{"--aspect=4:3", "--aspect=16:10", "--window"}, true, false, false, false},
        {{"--window", "--aspect", "4:3"}, true, true, false, false},
        {{"--window", "--aspect=5:4"}, true, false, false, true},
        {{"--window", "--aspect"}, true, false, false, true},
        {{"--windows"}, false, false, false, true},
        {{"--vga9", "--window", "--aspect=4:3"}, true, true, true, false},
        {{"--window", "--vg"}, true, false, true, false},
        {{"--vga9"}, false, false, true, true}, // the terminal has no pixels to widen
        {{"--window", "--vga9=yes"}, true, false, false, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        const std::string label = c.arguments.empty() ? "(none)" : c.arguments.back();
        EXPECT_EQ(line.window, c.window) << label;
        EXPECT_EQ(line.fourByThree, c.fourByThree) << label;
        EXPECT_EQ(line.nineDots, c.nineDots) << label;
        EXPECT_EQ(line.error.has_value(), c.error) << label;
    }
    EXPECT_EQ(*parseCommandLine({"--aspect=5:4"}).error,
              "option '--aspect' takes 4:3 or 16:10, not '5:4'");
    EXPECT_EQ(*parseCommandLine({"--aspect"}).error,
              "option '--aspect' needs a shape, 4:3 or 16:10");
    // The message names --vga9 alone, although --mute comes first.
    EXPECT_EQ(*parseCommandLine({"--mute", "--vga9"}).error,
              "option '--vga9' goes with '--window'");
    EXPECT_NE(usageText().find("--window"), std::string::npos);
}

} // namespace
