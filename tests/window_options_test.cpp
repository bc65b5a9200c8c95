#include <gtest/gtest.h>

#include "editions/native/command_line.h"

namespace {

TEST(WindowOptions, TheWindowAndItsShapeAreChosenOnTheCommandLine) {
    struct Case {
        std::vector<std::string> arguments;
        bool window, fourByThree, error;
    };
    const Case cases[] = {
        {{}, false, false, false},
        {{"--window"}, true, false, false},
        {{"--window", "--aspect=4:3"}, true, true, false},
        {{"--aspect=4:3", "--aspect=16:10", "--window"}, true, false, false},
        {{"--window", "--aspect", "4:3"}, true, true, false},
        {{"--window", "--aspect=5:4"}, true, false, true},
        {{"--window", "--aspect"}, true, false, true},
        {{"--windows"}, false, false, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        const std::string label = c.arguments.empty() ? "(none)" : c.arguments.back();
        EXPECT_EQ(line.window, c.window) << label;
        EXPECT_EQ(line.fourByThree, c.fourByThree) << label;
        EXPECT_EQ(line.error.has_value(), c.error) << label;
    }
    EXPECT_EQ(*parseCommandLine({"--aspect=5:4"}).error,
              "option '--aspect' takes 4:3 or 16:10, not '5:4'");
    EXPECT_EQ(*parseCommandLine({"--aspect"}).error,
              "option '--aspect' needs a shape, 4:3 or 16:10");
    EXPECT_NE(usageText().find("--window"), std::string::npos);
}

} // namespace
