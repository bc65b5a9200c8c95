#pragma once
// The saved games in the browser: the C library's files in a folder that the page keeps in
// IndexedDB. Every finished save is written through to IndexedDB before the game goes on,
// so a reload or a closed tab loses nothing.

#include <string>

#include "console/file_system.h"
#include "platform/disk_file_system.h"

// The folder of the saved games, as the load dialog's listing shows it.
inline constexpr const char* kWebSavesFolder = "/ludi";

class WebFileSystem : public FileSystem {
  public:
    WebFileSystem();

    bool create(const std::string& name) override;
    bool write(std::string_view text) override { return disk_.write(text); }
    bool open(const std::string& name) override;
    std::optional<std::size_t> read(char* buffer, std::size_t size) override {
        return disk_.read(buffer, size);
    }
    bool close() override;
    std::optional<FileListing> list(std::string_view pattern) override;

  private:
    DiskFileSystem disk_;
    bool writing_ = false;
};
