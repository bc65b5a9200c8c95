/*
 * Writes one text line per new screen and one per picture shown; the screen's revision, present in
 * both, ties them together. The constructor opens the file once, and without it both methods
 * return before hashing or counting anything.
 */
#include "editions/window/present_log.h"

#include <cinttypes>
#include <cstdlib>

#include "console/screen.h"

namespace {

constexpr int kSweepUpperRow = 50; // the pixel row the intro's sweep draws on first

// Covers each cell's character and nothing else, so a screen whose pixels alone change keeps its
// hash.
std::uint64_t textHash(const Screen& screen) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const Cell& cell : screen.cells) hash = (hash ^ cell.character) * 1099511628211ull;
    return hash;
}

int litOnSweepRow(const Screen& screen) {
    int lit = 0;
    for (int x = 0; x < kPixelWidth; ++x) lit += pixelLit(screen.pixels, x, kSweepUpperRow);
    return lit;
}

} // namespace

PresentLog::PresentLog() {
    const char* path = std::getenv("VORTAN_PRESENT_LOG");
    if (path == nullptr || *path == '\0') return;
    // Mode "w" empties an existing file; a failed open leaves file_ null, so logging stays off
    // without an error.
    file_ = std::fopen(path, "w");
    // Line by line: the benchmark ends the game with a signal.
    if (file_ != nullptr) std::setvbuf(file_, nullptr, _IOLBF, 0);
}

PresentLog::~PresentLog() {
    if (file_ != nullptr) std::fclose(file_);
}

void PresentLog::screen(std::int64_t micros, const Screen& screen) {
    if (file_ == nullptr) return;
    std::fprintf(file_, "screen %" PRId64 " %" PRIu64 " %016" PRIx64 " %d\n", micros,
                 screen.revision, textHash(screen), litOnSweepRow(screen));
}

void PresentLog::picture(std::int64_t drawnMicros, std::int64_t shownMicros, const Screen& shown) {
    if (file_ == nullptr) return;
    std::fprintf(file_, "picture %" PRId64 " %" PRId64 " %" PRIu64 "\n", drawnMicros, shownMicros,
                 shown.revision);
}
