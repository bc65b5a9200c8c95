// The window's reason for having no display names the display the environment asked for.

#include <gtest/gtest.h>

#include "editions/window/no_display.h"

// An empty name counts as unset. With both set, the Wayland name comes first: ":0" and "wayland-0"
// give "wayland-0 or :0".
TEST(NoDisplay, TheReasonNamesTheDisplayThatIsNotThere) {
    struct Case {
        const char* x11;
        const char* wayland;
        const char* reason;
    };
    const Case cases[] = {
        {":99", nullptr, "no display at :99"},
        {nullptr, "wayland-3", "no display at wayland-3"},
        {":0", "wayland-0", "no display at wayland-0 or :0"},
        {"", "", "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {nullptr, nullptr, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
    };
    // A null name is printed as "unset" and an empty one as nothing, which tells the last two
    // cases apart.
    for (const Case& c : cases)
        EXPECT_EQ(noDisplayReason(c.x11, c.wayland), c.reason)
            << (c.x11 ? c.x11 : "unset") << " / " << (c.wayland ? c.wayland : "unset");
}
