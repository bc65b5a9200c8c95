#include "platform/disk_file_system.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix_helpers.h"

namespace fs = std::filesystem;

namespace {

// The hidden names of a save's new content before its rename. They never match the saved
// games' pattern, so a listing never shows one left behind by a save that was killed.
constexpr const char* kTemporaryName = ".vortan-save-XXXXXX";
constexpr const char* kTemporaryPrefix = ".vortan-save-";
constexpr const char* kOwnDescriptors = "/proc/self/fd";
constexpr long kFallbackNameMax = 255;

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

// The mode a newly created file gets; a replaced file keeps its own.
mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Gives a file opened without a name a hidden one beside the saved game, for the rename.
bool nameUnnamed(int fd, const std::string& directory, std::string& named) {
    const std::string descriptor = std::string(kOwnDescriptors) + "/" + std::to_string(fd);
    const std::string prefix = directory + "/" + kTemporaryPrefix + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        named = prefix + "-" + std::to_string(attempt);
        if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST) break;
    }
    named.clear();
    return false;
}

// Makes the rename itself durable; the new file is in place whether or not this works.
void syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

DiskFileSystem::DiskFileSystem(std::string directory) : directory_(std::move(directory)) {}

DiskFileSystem::~DiskFileSystem() {
    if (writing_) writeFailed_ = true;
    close();
}

std::string DiskFileSystem::resolve(const std::string& name) const {
    if (directory_.empty() || (!name.empty() && name[0] == '/')) return name;
    return directory_ + "/" + name;
}

void DiskFileSystem::dropTemporary() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    target_.clear();
    writing_ = false;
    writeFailed_ = false;
}

bool DiskFileSystem::create(const std::string& name) {
    close();
    const std::string target = resolve(name);
    const std::string directory = directoryOf(target);
    const std::string base = baseOf(target);
    long nameMax = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = kFallbackNameMax;
    if (base.empty() || base.size() > static_cast<std::size_t>(nameMax)) return false;

    // Refuse now what the rename would refuse at the end, so the save fails at its start; a
    // file the player may not write is refused as well, as writing it in place would be.
    mode_t mode = newFileMode();
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) return false;
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
        mode = existing.st_mode & 07777;
    }

    // Where the system can, the new content goes into a file without a name until the close,
    // so a save killed on the way leaves nothing behind.
    std::string temporary;
    int fd = -1;
    if (::access(kOwnDescriptors, X_OK) == 0)
        fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        temporary = directory + "/" + kTemporaryName;
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    }
    if (fd < 0) return false;
    ::fchmod(fd, mode);
    fd_ = fd;
    writing_ = true;
    writeFailed_ = false;
    target_ = target;
    temporary_ = temporary;
    return true;
}

bool DiskFileSystem::write(std::string_view text) {
    if (fd_ < 0 || !writing_ || writeFailed_) return false;
    // A file-size limit would end the game with SIGXFSZ; ignored meanwhile, the write fails
    // with EFBIG like any other write the disk refuses.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &previous);
    const bool written = writeAll(fd_, text.data(), text.size());
    ::sigaction(SIGXFSZ, &previous, nullptr);
    if (!written) {
        writeFailed_ = true;
        return false;
    }
    return true;
}

bool DiskFileSystem::open(const std::string& name) {
    close();
    // Non-blocking, so a pipe of that name cannot stop the game; only plain files are read.
    const int fd = ::open(resolve(name).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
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
    done = done && ::rename(temporary_.c_str(), target_.c_str()) == 0;
    const std::string directory = directoryOf(target_);
    if (done) {
        temporary_.clear();
        syncDirectory(directory);
    }
    dropTemporary();
    return done;
}

std::optional<FileListing> DiskFileSystem::list(std::string_view pattern) {
    std::error_code error;
    fs::path directory =
        directory_.empty() ? fs::current_path(error) : fs::absolute(directory_, error);
    if (error) return std::nullopt;
    directory = directory.lexically_normal();
    FileListing listing;
    listing.directory = directory.string();
    if (listing.directory.size() > 1 && listing.directory.back() == '/')
        listing.directory.pop_back();

    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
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
