/*
 * Runs the game loop from the career menu with typed input until it quits.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "game_loop.h"

TEST(GameLoop, QuitFromTheFirstMenuEndsWithStatusZero) {
    TestGame t;
    t.device.typeText("fi");
    EXPECT_EQ(runGame(t.game, {ScreenId::startCareer}), 0);
    EXPECT_EQ(t.row(1).substr(0, 27), "VORTANem finisti...   Ave !");
}
