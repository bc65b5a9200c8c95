#include "platform/web/web_file_system.h"

#include <emscripten.h>
#include <sys/stat.h>

namespace {

// Writes the folder through to IndexedDB; false when the browser refused.
EM_ASYNC_JS(int, storeSavedGames, (), { return await Module.vortanStore(); });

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
