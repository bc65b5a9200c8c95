#include "testing/headless_file_system.h"

#include <algorithm>
#include <cstring>

bool HeadlessFileSystem::create(const std::string& name) {
    close();
    if (failsNow(Operation::create) || name.empty() || directories.count(name) > 0) return false;
    mode_ = Mode::writing;
    writeFailed_ = false;
    name_ = name;
    content_.clear();
    return true;
}

bool HeadlessFileSystem::write(std::string_view text) {
    if (mode_ != Mode::writing || writeFailed_) return false;
    if (failsNow(Operation::write)) {
        // Part of the text reached the file before the failure.
        content_.append(text.substr(0, text.size() / 2));
        writeFailed_ = true;
        return false;
    }
    content_.append(text);
    return true;
}

bool HeadlessFileSystem::open(const std::string& name) {
    close();
    if (failsNow(Operation::open)) return false;
    const auto file = files.find(name);
    if (file == files.end()) return false;
    mode_ = Mode::reading;
    name_ = name;
    content_ = file->second;
    return true;
}

std::optional<std::size_t> HeadlessFileSystem::read(char* buffer, std::size_t size) {
    if (mode_ != Mode::reading || failsNow(Operation::read)) return std::nullopt;
    const std::size_t count = std::min({size, readChunk, content_.size()});
    std::memcpy(buffer, content_.data(), count);
    content_.erase(0, count);
    return count;
}

bool HeadlessFileSystem::close() {
    if (mode_ == Mode::closed) return true;
    const bool replaces = mode_ == Mode::writing && !writeFailed_;
    mode_ = Mode::closed;
    if (failsNow(Operation::close)) return false; // a save's new content is dropped
    if (replaces) files[name_] = std::move(content_);
    content_.clear();
    return true;
}

std::optional<FileListing> HeadlessFileSystem::list(std::string_view pattern) {
    if (failsNow(Operation::list)) return std::nullopt;
    std::map<std::string, bool> names; // a directory is listed by name like a file
    for (const auto& file : files) names[file.first] = false;
    for (const std::string& directory : directories) names[directory] = true;
    FileListing listing{directoryName, {}, freeBytes};
    for (const auto& [name, isDirectory] : names)
        if (matchesPattern(name, pattern)) listing.entries.push_back({name, isDirectory});
    return listing;
}
