#include <gtest/gtest.h>

#include "editions/native/missing_window.h"

// The line --window says without a module: a player can act on each of them.
TEST(MissingWindow, SaysWhatTheBuildLacksAndWhereTheWindowComesFrom) {
    const std::string place = "/usr/games/../lib/vortan/libvortan-sdl.so";
    const struct {
        WindowBuild build;
        std::string line;
    } cases[] = {
        // built for the terminal alone: no package or place would help
        {{false, ""},
         "this build has no window: it plays in the terminal alone "
         "(built with -DVORTAN_WINDOW=OFF)"},
        {{false, "vortan-window"},
         "this build has no window: it plays in the terminal alone "
         "(built with -DVORTAN_WINDOW=OFF)"},
        // the packaged game without its window's package
        {{true, "vortan-window"},
         "the window comes with the vortan-window package, which is not installed"},
        // an install or build tree that lost its module
        {{true, ""}, "cannot open a window: its SDL module is missing (" + place + ")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(missingWindowLine(c.build, place), c.line) << c.build.modulePackage;
}
