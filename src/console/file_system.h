#pragma once
// The seam of the saved games' files: at most one file open at a time, and every operation
// reports whether it worked. The terminal and the window keep them on the disk
// (devices/disk_file_system), the web page in the browser (editions/web/web_file_system),
// a replay and the tests in memory (devices/memory_file_system).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FileEntry {
    std::string name;
    bool isDirectory = false;
};

struct FileListing {
    std::string directory;          // the directory's name as the player is shown it
    std::vector<FileEntry> entries; // in the order the file system reports them
    std::uint64_t freeBytes = 0;
};

// Names are the game's code page 437 texts as the player typed them, and paths: a plain name
// is a file in the current directory. The device turns them into its own file names.
struct FileSystem {
    virtual ~FileSystem() = default;

    // Starts writing the named file. A file of that name keeps its old content until close
    // puts the whole new content in its place at once.
    virtual bool create(const std::string& name) = 0;
    // Adds text to the file being written; fails when none is.
    virtual bool write(std::string_view text) = 0;
    // Opens the named file for reading.
    virtual bool open(const std::string& name) = 0;
    // Reads up to size bytes of the file open for reading; 0 at its end.
    virtual std::optional<std::size_t> read(char* buffer, std::size_t size) = 0;
    // Ends the open file; does nothing when none is open. A file being written replaces the
    // old one here; after a failed write it is dropped instead and the old one stays (the
    // failure was reported by the write).
    virtual bool close() = 0;
    // The names in the directory that match the pattern, the directory's name and the free
    // space. Fails when the directory cannot be read.
    virtual std::optional<FileListing> list(std::string_view pattern) = 0;
};

// The file-name pattern of a listing: '*' stands for any run of characters, '?' for one. The
// letters A to Z match either case, as on DOS, so a saved game copied from a DOS disk
// (LUDUS.VRT) is listed too.
bool matchesPattern(std::string_view name, std::string_view pattern);

// The two names are the same but for the letter case of A to Z.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// The name an open takes when no file is named exactly as wanted: the first, in byte order,
// of those that differ from it only in letter case, as DOS found them (LUDUS.VRT for
// ludus.vrt).
std::optional<std::string> nameIgnoringCase(const std::vector<std::string>& names,
                                            std::string_view wanted);
