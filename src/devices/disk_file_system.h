#pragma once
// The saved games on the disk. A save never overwrites a file in place where it can help it:
// it writes a temporary file in the same directory and renames it over the old one only once
// the whole content is on the disk, so a failed or interrupted save leaves the earlier one as
// it was. A saved game that is a symbolic link is the file it leads to, except for a link in
// a sticky directory open to all that is neither the player's nor the directory owner's:
// anyone may have planted that one, and it is refused. Only where the directory will not let
// the file be replaced (the player may not write it, or it is sticky and the file another
// user's) is a saved game the player may write overwritten in place, with its old content
// kept to be written back should the new one fail, and only by one save at a time.

#include <optional>
#include <string>
#include <sys/stat.h>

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
    std::string resolveUnconverted(const std::string& name) const;
    bool beginInPlace(const std::string& target, const struct stat& checked);
    bool restoreInPlace();
    bool closeInPlace();
    bool replaceInPlace();
    void dropTemporary();

    std::string directory_;
    int fd_ = -1;
    bool writing_ = false;
    bool writeFailed_ = false;
    std::string target_;                 // the file a save replaces
    std::optional<struct stat> checked_; // target_ as create found it, when it was there
    std::string temporary_;              // where the save writes meanwhile
    bool inPlace_ = false;               // the save overwrites target_ itself
    std::string previous_;               // target_'s content before an in-place save
    std::size_t written_ = 0;
};
