#include "editions/web/web_file_system.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "devices/file_names.h"
#include "records/saved_game.h"

namespace {

// The browser's folder has no folders in it: a name with a '/' names no saved game there.
bool isPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos;
}

} // namespace

WebFileSystem::WebFileSystem(WebSavedGames games)
    : games_(std::move(games)), lastCareer_(savedGameLine(CareerState{})) {}

bool WebFileSystem::create(const std::string& name) {
    close();
    if (!isPlainName(name)) return false;
    name_ = localFileName(name);
    content_.clear();
    mode_ = Mode::writing;
    return true;
}

bool WebFileSystem::write(std::string_view text) {
    if (mode_ != Mode::writing) return false;
    content_.append(text);
    return true;
}

bool WebFileSystem::open(const std::string& name) {
    close();
    if (!isPlainName(name)) return false;
    // A load reads no more than kSavedGameReadLimit, so no more comes over from the page.
    const std::string wanted = localFileName(name);
    std::optional<std::string> content = games_.read(wanted, kSavedGameReadLimit);
    // One copied from DOS, named in capitals: a name that differs only in letter case.
    if (!content) {
        const std::optional<std::vector<std::string>> names = games_.names();
        const std::optional<std::string> found =
            names ? nameIgnoringCase(*names, wanted) : std::nullopt;
        if (found) content = games_.read(*found, kSavedGameReadLimit);
    }
    if (!content) return false;
    // The load takes the career of a whole saved game, in the form a save would write it; one
    // that stops at a fault changes some fields, which then differ from the last career.
    CareerState loaded;
    if (readSavedGame(*content, loaded)) lastCareer_ = savedGameLine(loaded);
    content_ = std::move(*content);
    readAt_ = 0;
    mode_ = Mode::reading;
    return true;
}

std::optional<std::size_t> WebFileSystem::read(char* buffer, std::size_t size) {
    if (mode_ != Mode::reading) return std::nullopt;
    const std::size_t count = std::min(size, content_.size() - readAt_);
    std::memcpy(buffer, content_.data() + readAt_, count);
    readAt_ += count;
    return count;
}

bool WebFileSystem::close() {
    const Mode was = std::exchange(mode_, Mode::closed);
    const std::string content = std::exchange(content_, {});
    if (was != Mode::writing) return true;
    if (!games_.write(name_, content)) return false;
    lastCareer_ = content;
    return true;
}

std::optional<FileListing> WebFileSystem::list(std::string_view pattern) {
    const std::optional<std::vector<std::string>> names = games_.names();
    if (!names) return std::nullopt;
    FileListing listing;
    listing.directory = kWebSavesFolder;
    for (const std::string& name : *names) {
        std::string shown = cp437FileName(name);
        if (matchesPattern(shown, pattern)) listing.entries.push_back({std::move(shown), false});
    }
    listing.freeBytes = games_.freeBytes().value_or(0);
    return listing;
}

bool careerUnsaved(const CareerState& career, const WebFileSystem& files) {
    return savedGameLine(career) != files.lastCareerLine();
}
