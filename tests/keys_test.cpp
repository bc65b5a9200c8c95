/*
 * Queues keys on a headless game's device, runs the menu loop and the pauses on its console, and
 * checks which keys were taken and how far the device's clock moved.
 */
#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/pauses.h"
#include "game_fixture.h"

namespace {

TEST(KeyMenuLoop, MatchesExactlyAndInOrder) {
    TestGame t;
    // Shift+F, an extended key that begins with "f"'s code, and a two-character key that
    // holds "f" never match; "f" does.
    t.device.typeText("F");
    t.device.typeKey(key::extended('f'));
    t.device.typeKey("fi");
    // The empty key needs its own case, since a substring search of the menu would find it.
    t.device.typeKey("");
    t.device.typeText("xf");
    EXPECT_EQ(keyMenuLoop(t.console(), "if"), 'f');
    EXPECT_EQ(t.device.keysLeft(), 0u);
}

TEST(KeyMenuLoop, LeavesLaterKeysWaiting) {
    TestGame t;
    t.device.typeText("n8");
    EXPECT_EQ(keyMenuLoop(t.console(), "in"), 'n');
    EXPECT_EQ(pollKey(t.console()), "8");
    EXPECT_EQ(pollKey(t.console()), "");
}

TEST(AwaitAnyKey, AnyKeyEndsItAfterThePrompt) {
    for (std::string k : {std::string(1, key::kEscape), std::string("a"), key::extended(59)}) {
        TestGame t;
        t.device.typeKey(k);
        t.device.typeText("z");
        awaitAnyKey(t.console());
        EXPECT_EQ(t.row(23).substr(6, 16), "preme RETURNum !");
        // The prompt costs 1000 pause steps even though a key is already waiting.
        EXPECT_EQ(t.device.nowMicros(), 1000 * kCountPauseStepMicros);
        EXPECT_EQ(pollKey(t.console()), "z") << "only one key is taken";
    }
}

TEST(CountPause, TakesTimeInProportionAndReadsNoKeys) {
    TestGame t;
    t.device.typeText("q");
    countPause(t.console(), 12000);
    // 3,000,000 microseconds for 12000 counts makes 250 a count.
    EXPECT_EQ(t.device.nowMicros(), 3'000'000);
    EXPECT_EQ(t.device.keysLeft(), 1u);
}

} // namespace
