/*
 * Checks which colours reach the console on the two kinds of display: mapped pairs on monochrome,
 * the given pairs on colour. The last test covers how the equipment word chooses between them.
 */
#include <gtest/gtest.h>

#include "console/colours.h"
#include "console/display_kind.h"
#include "game_fixture.h"

namespace {

struct MonochromeCase {
    ColourPair given;
    ColourPair shown;
};

TEST(Colours, MonochromeMapping) {
    // In these cases a background of 7 stays and any other becomes 0; 4 on 1 is shown as 7 on 0,
    // and 20 on 1 as 31 on 0.
    const MonochromeCase cases[] = {
        {{7, 1}, {7, 0}},   {{1, 7}, {0, 7}},   {{20, 1}, {31, 0}}, {{23, 1}, {31, 0}},
        {{4, 1}, {7, 0}},   {{9, 0}, {15, 0}},  {{7, 0}, {7, 0}},   {{0, 7}, {0, 7}},
        {{0, 3}, {7, 0}},   {{7, 7}, {0, 7}},   {{8, 0}, {15, 0}},  {{16, 0}, {15, 0}},
        {{17, 0}, {31, 0}}, {{32, 7}, {31, 7}}, {{33, 0}, {7, 0}},  {{15, 15}, {15, 0}},
    };
    for (const MonochromeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.given.foreground << " on " << c.given.background);
        EXPECT_EQ(monochromeColours(c.given), c.shown);
        // The same pair goes through applyColour as well, on a fresh console.
        TestGame t;
        t.console().colourDisplay = false;
        applyColour(t.console(), c.given.foreground, c.given.background);
        EXPECT_EQ(t.console().foreground, c.shown.foreground);
        EXPECT_EQ(t.console().background, c.shown.background);
    }
}

TEST(Colours, AColourDisplayTakesEveryPairUnchanged) {
    TestGame t;
    for (int fg = 0; fg < 32; ++fg)
        for (int bg = 0; bg < 16; ++bg) {
            applyColour(t.console(), fg, bg);
            ASSERT_EQ(t.console().foreground, fg);
            ASSERT_EQ(t.console().background, bg);
        }
}

TEST(Colours, TheEquipmentWordTellsMonochrome) {
    // Bits 0x10 and 0x20 must both be set; either alone is not monochrome, and further bits do not
    // matter.
    EXPECT_TRUE(isMonochrome(0x30));
    EXPECT_TRUE(isMonochrome(0xFFFF));
    EXPECT_FALSE(isMonochrome(0x20));
    EXPECT_FALSE(isMonochrome(0x10));
    EXPECT_FALSE(isMonochrome(0x00));
    TestGame t;
    t.device.equipment = 0x30;
    readDisplayKind(t.console());
    EXPECT_FALSE(t.console().colourDisplay);
}

} // namespace
