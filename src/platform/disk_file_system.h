#pragma once
// The saved games on the disk. A save never overwrites a file in place: it writes a
// temporary file in the same directory and renames it over the old one only once the whole
// content is on the disk, so a failed or interrupted save leaves the earlier one as it was.

#include <string>

#include "console/file_system.h"

class DiskFileSystem : public FileSystem {
  public:
    // Names are taken relative to the given directory; the current one when it is empty.
    explicit DiskFileSystem(std::string directory = {});
    ~DiskFileSystem() override;
    DiskFileSystem(const DiskFileSystem&) = delete;
    DiskFileSystem& operator=(const DiskFileSystem&) = delete;

    bool create(const std::string& name) override;
    bool write(std::string_view text) override;
    bool open(const std::string& name) override;
    std::optional<std::size_t> read(char* buffer, std::size_t size) override;
    bool close() override;
    std::optional<FileListing> list(std::string_view pattern) override;

  private:
    std::string resolve(const std::string& name) const;
    void dropTemporary();

    std::string directory_;
    int fd_ = -1;
    bool writing_ = false;
    bool writeFailed_ = false;
    std::string target_;    // the file a save replaces
    std::string temporary_; // where the save writes meanwhile
};
