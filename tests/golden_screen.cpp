/*
 * Compares a drawn screen byte for byte with its stored text, or rewrites that text when the
 * environment asks for it. expectGoldenScreen puts the fixture directory in front and leaves the
 * choice to expectGoldenFile.
 */
#include "golden_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

std::optional<std::string> fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened gives nullopt; an empty one gives an empty string, which is
    // compared.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

bool writingGoldens() {
    const char* write = std::getenv("VORTAN_WRITE_GOLDEN");
    return write != nullptr && std::string(write) == "1";
}

void expectGoldenFile(const std::string& screen, const std::filesystem::path& path) {
    if (writingGoldens()) {
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the failure is reported.
        std::ofstream(path, std::ios::binary) << screen;
        ADD_FAILURE() << "wrote the golden screen " << path.string()
                      << "; read it, then run the tests again without VORTAN_WRITE_GOLDEN";
        return;
    }
    const std::optional<std::string> golden = fileText(path);
    if (!golden) {
        ADD_FAILURE() << "no golden screen " << path.string() << "; the screen drawn:\n" << screen;
        return;
    }
    EXPECT_EQ(screen, *golden) << path.string();
}

void expectGoldenScreen(const std::string& screen, const std::string& fileName) {
    expectGoldenFile(screen, std::filesystem::path(VORTAN_GOLDEN_DIR) / fileName);
}
