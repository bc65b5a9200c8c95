/*
 * Keeps files as strings in a map and serves one open file at a time through content_, a separate
 * copy in both modes. Writing gathers text there and close puts it into files; reading takes it
 * from the front. Both create and open start with close, so a file still being written is stored
 * even when the call then fails.
 */
#include "devices/memory_file_system.h"

#include <algorithm>
#include <cstring>
#include <vector>

void MemoryFileSystem::abandon() {
    mode_ = Mode::closed;
    content_.clear();
}

bool MemoryFileSystem::create(const std::string& name) {
    close();
    if (name.empty() || directories.count(name) > 0) return false;
    mode_ = Mode::writing;
    name_ = name;
    content_.clear();
    return true;
}

bool MemoryFileSystem::write(std::string_view text) {
    if (mode_ != Mode::writing) return false;
    content_.append(text);
    return true;
}

bool MemoryFileSystem::open(const std::string& name) {
    close();
    auto file = files.find(name);
    if (file == files.end()) {
        std::vector<std::string> names;
        for (const auto& [other, content] : files) names.push_back(other);
        const std::optional<std::string> other = nameIgnoringCase(names, name);
        if (!other) return false;
        file = files.find(*other);
    }
    mode_ = Mode::reading;
    content_ = file->second;
    return true;
}

std::optional<std::size_t> MemoryFileSystem::read(char* buffer, std::size_t size) {
    if (mode_ != Mode::reading) return std::nullopt;
    // With 10 bytes left, a size of 4 and no lower readChunk, the reads return 4, 4, 2 and then 0,
    // which marks the end.
    const std::size_t count = std::min({size, readChunk, content_.size()});
    std::memcpy(buffer, content_.data(), count);
    content_.erase(0, count);
    return count;
}

bool MemoryFileSystem::close() {
    if (mode_ == Mode::writing) files[name_] = std::move(content_);
    // Also clears content_, whose value is unspecified after the move.
    abandon();
    return true;
}

std::optional<FileListing> MemoryFileSystem::list(std::string_view pattern) {
    std::map<std::string, bool> names; // a directory is listed by name like a file
    for (const auto& file : files) names[file.first] = false;
    // Entered after the files, so a name found in both is listed once, as a directory.
    for (const std::string& directory : directories) names[directory] = true;
    FileListing listing{directoryName, {}, freeBytes};
    for (const auto& [name, isDirectory] : names)
        if (matchesPattern(name, pattern)) listing.entries.push_back({name, isDirectory});
    return listing;
}
