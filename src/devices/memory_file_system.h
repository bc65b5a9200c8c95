#pragma once
// Saved games in memory: a replay keeps them here so that it never touches the player's disk,
// and the tests' twin builds its failures on top. Like the disk and the page it closes an open
// file before it creates or opens another, and an open finds a file whose name differs only
// in letter case.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "console/file_system.h"

class MemoryFileSystem : public FileSystem {
  public:
    enum class Mode { closed, writing, reading };

    // The directory's files by name, and the names of its subdirectories.
    std::map<std::string, std::string> files;
    std::set<std::string> directories;
    std::string directoryName = "/";
    std::uint64_t freeBytes = 1474560;
    // The most bytes one read returns.
    std::size_t readChunk = std::numeric_limits<std::size_t>::max();

    Mode mode() const { return mode_; }
    bool isOpen() const { return mode_ != Mode::closed; }
    // Ends the open file without putting what was being written in place: the old file of
    // its name stays.
    void abandon();

    bool create(const std::string& name) override;
    bool write(std::string_view text) override;
    bool open(const std::string& name) override;
    std::optional<std::size_t> read(char* buffer, std::size_t size) override;
    bool close() override;
    std::optional<FileListing> list(std::string_view pattern) override;

  private:
    Mode mode_ = Mode::closed;
    std::string name_;
    std::string content_; // what is being written, or what is left to read
};
