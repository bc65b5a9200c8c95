#include "devices/disk_file_system.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <signal.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "devices/file_names.h"
#include "devices/posix_helpers.h"

namespace fs = std::filesystem;

namespace {

// The hidden names of a save's new content before its rename, ".vortan-save-PID-N" with the
// id of the saving process, so that games saving at once pick different names. They never
// match the saved games' pattern, so a listing never shows one left behind by a save that
// was killed. The saving game holds a lock on its file for as long as the file exists: one
// that can be locked belongs to no running save, wherever that save runs (a process id says
// nothing about a game in another PID namespace).
constexpr const char* kTemporaryPrefix = ".vortan-save-";
constexpr int kTemporaryAttempts = 100;
constexpr const char* kOwnDescriptors = "/proc/self/fd";
constexpr long kFallbackNameMax = 255;
// As many links as the kernel follows in one path before it gives up.
constexpr int kLinkHops = 40;

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string temporaryName(const std::string& directory, int attempt) {
    return directory + "/" + kTemporaryPrefix + std::to_string(::getpid()) + "-" +
           std::to_string(attempt);
}

// The mode a newly created file gets; a replaced file keeps its own.
mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// A file-size limit would end the game with SIGXFSZ; ignored meanwhile, a write fails with
// EFBIG like any other write the disk refuses.
class FileSizeSignalIgnored {
  public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &previous_);
    }
    ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &previous_, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

  private:
    struct sigaction previous_ {};
};

bool writeAllAt(int fd, std::string_view text, std::size_t offset) {
    while (!text.empty()) {
        const ssize_t written = ::pwrite(fd, text.data(), text.size(), static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
        offset += static_cast<std::size_t>(written);
    }
    return true;
}

std::optional<std::string> readAll(int fd) {
    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return content;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes the temporary file for this save. Where the file system has no locks there is nothing
// to take, and the cleanup, which removes only what it can lock, removes nothing there.
bool holdTemporary(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno == ENOLCK || errno == EOPNOTSUPP ||
           errno == ENOSYS;
}

// A new file without a name where the system has them, so a save killed on the way leaves
// nothing behind; a hidden named one otherwise. Either is locked from its start.
int openTemporary(const std::string& directory, std::string& named) {
    named.clear();
    if (::access(kOwnDescriptors, X_OK) == 0) {
        const int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0 && holdTemporary(fd)) return fd;
        if (fd >= 0) ::close(fd);
    }
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        named = temporaryName(directory, attempt);
        const int fd = ::open(named.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno != EEXIST) break;
            continue;
        }
        // Another game's cleanup may have locked and removed the new file before this lock:
        // the name must still be this file, or the next name is tried.
        struct stat opened {};
        struct stat atName {};
        if (holdTemporary(fd) && ::fstat(fd, &opened) == 0 &&
            ::lstat(named.c_str(), &atName) == 0 && sameFile(opened, atName))
            return fd;
        ::close(fd);
    }
    named.clear();
    return -1;
}

// Gives a file opened without a name a hidden one beside the saved game, for the rename.
bool nameUnnamed(int fd, const std::string& directory, std::string& named) {
    const std::string descriptor = std::string(kOwnDescriptors) + "/" + std::to_string(fd);
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        named = temporaryName(directory, attempt);
        if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST) break;
    }
    named.clear();
    return false;
}

// Whether a name is one a save gives its new content: the prefix, a process id, '-', a
// number.
bool isTemporaryName(std::string_view name) {
    const std::string_view prefix = kTemporaryPrefix;
    if (name.substr(0, prefix.size()) != prefix) return false;
    name.remove_prefix(prefix.size());
    long id = 0;
    const auto [afterId, idError] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (idError != std::errc{} || id <= 0 || afterId == name.data() + name.size() ||
        *afterId != '-')
        return false;
    const char* end = name.data() + name.size();
    int attempt = 0;
    const auto [afterAttempt, attemptError] = std::from_chars(afterId + 1, end, attempt);
    return attemptError == std::errc{} && afterAttempt == end && afterId[1] != '-';
}

// Removes one temporary file when it is provably abandoned: a plain file of the player's own
// that no running save holds. It stays locked while it goes, so no save can take it meanwhile.
void removeIfAbandoned(int directory, const char* name) {
    struct stat seen {};
    if (::fstatat(directory, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) ||
        seen.st_uid != ::geteuid())
        return;
    constexpr int kLooking = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    int fd = ::openat(directory, name, O_RDONLY | kLooking);
    if (fd < 0) fd = ::openat(directory, name, O_WRONLY | kLooking); // a write-only save
    if (fd < 0) return;
    struct stat opened {};
    struct stat still {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
        sameFile(opened, seen) && ::fstatat(directory, name, &still, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameFile(still, seen))
        ::unlinkat(directory, name, 0);
    ::close(fd);
}

// Removes what saves that were killed between naming their new content and the rename left
// in the directory.
void removeLeftovers(const std::string& directory) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), ::closedir);
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir.get()))
        if (isTemporaryName(entry->d_name)) removeIfAbandoned(::dirfd(dir.get()), entry->d_name);
}

// Whether a link at path may be followed: not one in a sticky directory that anyone may
// write, unless it is the player's own or the directory's owner's. Such a directory lets
// anyone plant a link named like the save the player is about to make; the kernel follows
// those only by the same rule (fs.protected_symlinks), and so does a save.
bool mayFollow(const std::string& path, const struct stat& link) {
    struct stat directory {};
    if (::stat(directoryOf(path).c_str(), &directory) != 0) return false;
    const bool openToAll = (directory.st_mode & S_ISVTX) && (directory.st_mode & S_IWOTH);
    return !openToAll || link.st_uid == ::geteuid() || link.st_uid == directory.st_uid;
}

// The file a save of path replaces: path itself, or the file its links lead to, one link at a
// time. Empty when a link must not be followed, leads to no file, or goes round in circles.
std::string followLinks(std::string path) {
    for (int hop = 0; hop <= kLinkHops; ++hop) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0) return hop == 0 && errno == ENOENT ? path : "";
        if (!S_ISLNK(link.st_mode)) return path;
        if (hop == kLinkHops || !mayFollow(path, link)) return "";
        std::string leadsTo(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), leadsTo.data(), leadsTo.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= leadsTo.size()) return "";
        leadsTo.resize(static_cast<std::size_t>(length));
        path = leadsTo[0] == '/' ? leadsTo : directoryOf(path) + "/" + leadsTo;
    }
    return "";
}

// Makes the rename itself durable; the new file is in place whether or not this works.
void syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Ends an in-place write of size bytes: they reach the disk before the file is cut to them,
// so a machine that stops in between leaves a whole line with the end of the other behind
// it, which a load never reads, and never a cut one.
bool settleInPlace(int fd, std::size_t size) {
    return ::fsync(fd) == 0 && ::ftruncate(fd, static_cast<off_t>(size)) == 0 && ::fsync(fd) == 0;
}

// The names in a directory; none when it cannot be read.
std::vector<std::string> namesIn(const std::string& directory) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), ::closedir);
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir.get())) names.emplace_back(entry->d_name);
    return names;
}

} // namespace

DiskFileSystem::DiskFileSystem(std::string directory) : directory_(std::move(directory)) {}

DiskFileSystem::~DiskFileSystem() {
    if (writing_ && !writeFailed_) {
        writeFailed_ = true;
        if (inPlace_) restoreInPlace();
    }
    close();
}

// The typed name becomes a file name in the locale's encoding; it is a path, so "../x" and
// an absolute name lead out of the directory.
std::string DiskFileSystem::resolve(const std::string& name) const {
    return resolveUnconverted(localFileName(name));
}

std::string DiskFileSystem::resolveUnconverted(const std::string& name) const {
    if (directory_.empty() || (!name.empty() && name[0] == '/')) return name;
    return directory_ + "/" + name;
}

void DiskFileSystem::dropTemporary() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    target_.clear();
    checked_.reset();
    previous_.clear();
    writing_ = false;
    writeFailed_ = false;
    inPlace_ = false;
    written_ = 0;
}

bool DiskFileSystem::create(const std::string& name) {
    close();
    // A saved game that is a symbolic link means the file it leads to: that file is replaced,
    // in its own directory. A link that leads nowhere, or one planted in a directory open to
    // all, is refused.
    const std::string target = followLinks(resolve(name));
    if (target.empty()) return false;
    const std::string directory = directoryOf(target);
    const std::string base = baseOf(target);
    long nameMax = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = kFallbackNameMax;
    if (base.empty() || base.size() > static_cast<std::size_t>(nameMax)) return false;

    // Refuse now what the rename would refuse at the end, so the save fails at its start; a
    // file the player may not write is refused as well, as writing it in place would be. An
    // old file that cannot be looked at is refused too: its mode and its write check are
    // unknown. A link put there since it was followed is no plain file and refused.
    mode_t mode = newFileMode();
    struct stat existing {};
    const bool exists = ::lstat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists) {
        if (!S_ISREG(existing.st_mode)) return false;
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
        mode = existing.st_mode & 07777;
    }

    removeLeftovers(directory);
    std::string temporary;
    const int fd = openTemporary(directory, temporary);
    if (fd < 0) {
        // A directory the player may not write still lets a saved game there be written.
        if (exists && (errno == EACCES || errno == EPERM)) return beginInPlace(target, existing);
        return false;
    }
    if (::fchmod(fd, mode) != 0) {
        ::close(fd);
        if (!temporary.empty()) ::unlink(temporary.c_str());
        return false;
    }
    fd_ = fd;
    writing_ = true;
    writeFailed_ = false;
    target_ = target;
    temporary_ = temporary;
    if (exists) checked_ = existing;
    return true;
}

// The file is opened as the very one create looked at: a link or another file put in its
// place since then is refused, never written through.
bool DiskFileSystem::beginInPlace(const std::string& target, const struct stat& checked) {
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return false;
    // Two games writing one file in place at once would leave a mix of both lines; the save
    // that finds the file taken is refused instead. Closing the file frees it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    struct stat info {};
    std::optional<std::string> previous;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !sameFile(info, checked) ||
        !(previous = readAll(fd))) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    writing_ = true;
    writeFailed_ = false;
    inPlace_ = true;
    target_ = target;
    previous_ = std::move(*previous);
    written_ = 0;
    return true;
}

// Puts the old content back after an in-place save failed.
bool DiskFileSystem::restoreInPlace() {
    const FileSizeSignalIgnored ignored;
    return writeAllAt(fd_, previous_, 0) && settleInPlace(fd_, previous_.size());
}

bool DiskFileSystem::write(std::string_view text) {
    if (fd_ < 0 || !writing_ || writeFailed_) return false;
    bool written = false;
    {
        const FileSizeSignalIgnored ignored;
        written =
            inPlace_ ? writeAllAt(fd_, text, written_) : writeAll(fd_, text.data(), text.size());
    }
    if (!written) {
        writeFailed_ = true;
        if (inPlace_) restoreInPlace();
        return false;
    }
    written_ += text.size();
    return true;
}

bool DiskFileSystem::closeInPlace() {
    bool done = true;
    if (!writeFailed_) {
        done = settleInPlace(fd_, written_);
        if (!done) restoreInPlace();
    }
    ::close(fd_);
    fd_ = -1;
    dropTemporary();
    return done;
}

bool DiskFileSystem::open(const std::string& name) {
    close();
    // Non-blocking, so a pipe of that name cannot stop the game; only plain files are read.
    constexpr int kReading = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const std::string path = resolve(name);
    int fd = ::open(path.c_str(), kReading);
    // A saved game named in code page 437 bytes, as older builds of the game named them.
    if (fd < 0 && errno == ENOENT) fd = ::open(resolveUnconverted(name).c_str(), kReading);
    // One copied from DOS, named in capitals: a name that differs only in letter case.
    if (fd < 0 && errno == ENOENT) {
        const std::string directory = directoryOf(path);
        if (const std::optional<std::string> found =
                nameIgnoringCase(namesIn(directory), baseOf(path)))
            fd = ::open((directory + "/" + *found).c_str(), kReading);
    }
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

std::optional<std::size_t> DiskFileSystem::read(char* buffer, std::size_t size) {
    if (fd_ < 0 || writing_) return std::nullopt;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) return std::nullopt;
    }
}

bool DiskFileSystem::close() {
    if (fd_ < 0) return true;
    if (writing_ && inPlace_) return closeInPlace();
    const int fd = fd_;
    fd_ = -1;
    if (!writing_) return ::close(fd) == 0 || errno == EINTR;
    if (writeFailed_) {
        ::close(fd);
        dropTemporary();
        return true;
    }
    bool done = ::fsync(fd) == 0;
    if (done && temporary_.empty()) done = nameUnnamed(fd, directoryOf(target_), temporary_);
    done = ::close(fd) == 0 && done;
    if (done && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        // A directory with the sticky bit lets the player add files but not replace another
        // user's: a saved game there that the player may write is written in place instead.
        done = (errno == EPERM || errno == EACCES) && checked_ && replaceInPlace();
    } else if (done) {
        temporary_.clear();
        syncDirectory(directoryOf(target_));
    }
    dropTemporary();
    return done;
}

// Writes the temporary file's content over target_ itself, which then keeps its owner and
// mode; the temporary file goes.
bool DiskFileSystem::replaceInPlace() {
    const int in = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    const std::optional<std::string> content = readAll(in);
    ::close(in);
    const std::string target = target_;
    const struct stat checked = *checked_;
    if (!content || !beginInPlace(target, checked)) return false;
    const bool written = write(*content);
    return closeInPlace() && written;
}

std::optional<FileListing> DiskFileSystem::list(std::string_view pattern) {
    std::error_code error;
    fs::path directory =
        directory_.empty() ? fs::current_path(error) : fs::absolute(directory_, error);
    if (error) return std::nullopt;
    directory = directory.lexically_normal();
    FileListing listing;
    listing.directory = cp437FileName(directory.string());
    if (listing.directory.size() > 1 && listing.directory.back() == '/')
        listing.directory.pop_back();

    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = cp437FileName(it->path().filename().string());
        if (!matchesPattern(name, pattern)) continue;
        std::error_code kindError;
        const bool isDirectory = it->is_directory(kindError);
        listing.entries.push_back({std::move(name), isDirectory});
    }
    if (error) return std::nullopt;
    const fs::space_info space = fs::space(directory, error);
    if (error) return std::nullopt;
    listing.freeBytes = space.available;
    return listing;
}
