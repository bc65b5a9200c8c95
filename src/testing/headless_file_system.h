#pragma once
// The files for tests: a directory in memory whose operations can be made to fail once
// each, to show what the player sees and that no saved game is lost.

#include <map>
#include <set>
#include <string>

#include "console/file_system.h"

class HeadlessFileSystem : public FileSystem {
  public:
    enum class Operation { create, write, close, open, read, list };
    // The next call of the operation fails; the calls after it work again.
    void failOnce(Operation operation) { failing_.insert(operation); }

    // The directory's files by name, and the names of its subdirectories.
    std::map<std::string, std::string> files;
    std::set<std::string> directories;
    std::string directoryName = "/ludi";
    std::uint64_t freeBytes = 1474560;
    // The most bytes one read returns, so that readers must loop.
    std::size_t readChunk = 7;

    bool isOpen() const { return mode_ != Mode::closed; }

    bool create(const std::string& name) override;
    bool write(std::string_view text) override;
    bool open(const std::string& name) override;
    std::optional<std::size_t> read(char* buffer, std::size_t size) override;
    bool close() override;
    std::optional<FileListing> list(std::string_view pattern) override;

  private:
    enum class Mode { closed, writing, reading };
    bool failsNow(Operation operation) { return failing_.erase(operation) > 0; }

    std::set<Operation> failing_;
    Mode mode_ = Mode::closed;
    bool writeFailed_ = false;
    std::string name_;
    std::string content_; // what is being written, or what is left to read
};
