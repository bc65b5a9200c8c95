#pragma once
// Shared by the records tests: golden screens, and saved games to find in a directory.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "game_fixture.h"

// Compares a screen with its golden fixture. With VORTAN_WRITE_GOLDEN=1 in the environment
// the fixture is written instead, to be read by eye before it is committed.
inline void expectGoldenScreen(const std::string& screen, const std::string& fileName) {
    const char* write = std::getenv("VORTAN_WRITE_GOLDEN");
    if (write != nullptr && std::string(write) == "1") {
        std::ofstream(std::string(VORTAN_GOLDEN_DIR) + "/" + fileName, std::ios::binary) << screen;
        return;
    }
    EXPECT_EQ(screen, goldenScreen(fileName)) << fileName;
}

// The line the save writes for a career that differs from a fresh one in age and money.
inline std::string savedLine(float age, float money) {
    char text[128];
    std::snprintf(text, sizeof text, "%g,0,0,%g,0,0,0,\"Gaius Varius\",0,0,0,\"nullum\",0\r\n",
                  static_cast<double>(age), static_cast<double>(money));
    return text;
}
