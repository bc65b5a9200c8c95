#include "platform/web/web_file_system.h"

#include <emscripten.h>
#include <sys/stat.h>

namespace {

// Writes the folder through to IndexedDB; false when the browser refused.
EM_ASYNC_JS(int, storeSavedGames, (), { return await Module.vortanStore(); });

// The room the browser leaves the page's storage, in bytes; negative where it does not say
// (a page not served from a secure origin).
EM_ASYNC_JS(double, storageLeft, (), {
    try {
        const estimate = await navigator.storage.estimate();
        return estimate.quota - estimate.usage;
    } catch (error) {
        return -1;
    }
});

// The usual mask of a shell: the browser's C library starts with one that lets a new file
// be neither read nor written.
constexpr mode_t kFileCreationMask = 022;

} // namespace

WebFileSystem::WebFileSystem() : disk_(kWebSavesFolder) {
    ::umask(kFileCreationMask);
}

bool WebFileSystem::create(const std::string& name) {
    close();
    writing_ = disk_.create(name);
    return writing_;
}

bool WebFileSystem::open(const std::string& name) {
    close();
    return disk_.open(name);
}

bool WebFileSystem::close() {
    const bool wasWriting = writing_;
    writing_ = false;
    const bool closed = disk_.close();
    if (!wasWriting || !closed) return closed;
    return storeSavedGames() != 0;
}

std::optional<FileListing> WebFileSystem::list(std::string_view pattern) {
    std::optional<FileListing> listing = disk_.list(pattern);
    // The C library knows no free space of its own here; the browser's storage has one.
    if (const double left = listing ? storageLeft() : -1; left >= 0)
        listing->freeBytes = static_cast<std::uint64_t>(left);
    return listing;
}
