/*
 * Puts a one-time failure in front of the operations of the files in memory. Asking failsNow also
 * clears the mark, so each method asks only at the point where the failure is to happen.
 */
#include "testing/headless_file_system.h"

bool HeadlessFileSystem::create(const std::string& name) {
    // Closing a file still open can use up a failure set for close.
    close();
    if (failsNow(Operation::create)) return false;
    writeFailed_ = false;
    return MemoryFileSystem::create(name);
}

bool HeadlessFileSystem::write(std::string_view text) {
    if (mode() != Mode::writing || writeFailed_) return false;
    if (failsNow(Operation::write)) {
        // Part of the text reached the file before the failure.
        MemoryFileSystem::write(text.substr(0, text.size() / 2));
        // Further writes are refused until create clears this.
        writeFailed_ = true;
        return false;
    }
    return MemoryFileSystem::write(text);
}

bool HeadlessFileSystem::open(const std::string& name) {
    close();
    if (failsNow(Operation::open)) return false;
    return MemoryFileSystem::open(name);
}

std::optional<std::size_t> HeadlessFileSystem::read(char* buffer, std::size_t size) {
    // The mode is tested first, so a read with no file open for reading leaves the failure
    // pending.
    if (mode() == Mode::reading && failsNow(Operation::read)) return std::nullopt;
    return MemoryFileSystem::read(buffer, size);
}

bool HeadlessFileSystem::close() {
    if (!isOpen()) return true;
    if (failsNow(Operation::close)) {
        abandon(); // a save's new content is dropped
        return false;
    }
    // The failed write has already returned false; here its partial content is abandoned.
    if (writeFailed_) {
        abandon();
        return true;
    }
    return MemoryFileSystem::close();
}

std::optional<FileListing> HeadlessFileSystem::list(std::string_view pattern) {
    if (failsNow(Operation::list)) return std::nullopt;
    return MemoryFileSystem::list(pattern);
}
