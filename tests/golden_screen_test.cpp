#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "golden_screen.h"

namespace {

namespace fs = std::filesystem;

// Each case writes its fixture into a file of its own, removed afterwards.
class GoldenScreen : public ::testing::Test {
  protected:
    void TearDown() override {
        unsetenv("VORTAN_WRITE_GOLDEN");
        fs::remove(path);
    }
    std::string content() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Other test runs on the machine may use the temporary directory at the same time.
    fs::path path =
        fs::temp_directory_path() / ("vortan-golden-" + std::to_string(getpid()) + ".txt");
};

TEST_F(GoldenScreen, AMissingOrDifferentFixtureFails) {
    EXPECT_NONFATAL_FAILURE(expectGoldenFile("a screen\n", path), "no golden screen");
    std::ofstream(path, std::ios::binary) << "another screen\n";
    EXPECT_NONFATAL_FAILURE(expectGoldenFile("a screen\n", path), "another screen");
    expectGoldenFile("another screen\n", path);
}

// Writing a fixture never lets the test pass: it fails until it is run again without the
// variable, against what was written.
TEST_F(GoldenScreen, WritingAFixtureFailsTheTest) {
    std::ofstream(path, std::ios::binary) << "an old screen\n";
    setenv("VORTAN_WRITE_GOLDEN", "1", 1);
    EXPECT_NONFATAL_FAILURE(expectGoldenFile("a new screen\n", path), "wrote the golden screen");
    EXPECT_EQ(content(), "a new screen\n");
    unsetenv("VORTAN_WRITE_GOLDEN");
    expectGoldenFile("a new screen\n", path);
}

} // namespace
