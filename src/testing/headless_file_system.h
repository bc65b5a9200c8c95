#pragma once
// The files for tests: the directory in memory of devices/memory_file_system, whose
// operations can be made to fail once each, to show what the player sees and that no saved
// game is lost.

#include <set>
#include <string>

#include "devices/memory_file_system.h"

class HeadlessFileSystem : public MemoryFileSystem {
  public:
    enum class Operation { create, write, close, open, read, list };
    // The next call of the operation fails; the calls after it work again.
    void failOnce(Operation operation) { failing_.insert(operation); }

    // Named like a game's folder, and read in small pieces so that readers must loop.
    HeadlessFileSystem() {
        directoryName = "/ludi";
        readChunk = 7;
    }

    bool create(const std::string& name) override;
    bool write(std::string_view text) override;
    bool open(const std::string& name) override;
    std::optional<std::size_t> read(char* buffer, std::size_t size) override;
    bool close() override;
    std::optional<FileListing> list(std::string_view pattern) override;

  private:
    bool failsNow(Operation operation) { return failing_.erase(operation) > 0; }

    std::set<Operation> failing_;
    bool writeFailed_ = false;
};
