/*
 * Works out the path of the saves folder and makes it on request. homeSavesFolder only builds the
 * string, from XDG_DATA_HOME, then HOME, then the user database, and touches nothing on the disk;
 * makeSavesFolder creates the levels of a path from the top down.
 */
#include "devices/saves_folder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kFolderName = "/vortan";
constexpr const char* kDataBelowHome = "/.local/share";
constexpr mode_t kPrivateFolder = 0700;

// An absolute path from the environment variable, if it holds one.
std::optional<std::string> absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return value;
}

std::optional<std::string> homeFolder() {
    if (std::optional<std::string> home = absoluteVariable("HOME")) return home;
    const passwd* user = ::getpwuid(::getuid());
    if (user == nullptr || user->pw_dir == nullptr || user->pw_dir[0] != '/') return std::nullopt;
    return user->pw_dir;
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::optional<std::string> homeSavesFolder() {
    if (std::optional<std::string> data = absoluteVariable("XDG_DATA_HOME"))
        return *data + kFolderName;
    if (std::optional<std::string> home = homeFolder()) return *home + kDataBelowHome + kFolderName;
    return std::nullopt;
}

bool makeSavesFolder(const std::string& path) {
    // The search starts at 1 to pass over the root's slash: for /a/b/c the loop makes /a and /a/b,
    // and the call after it makes /a/b/c. A level that exists keeps its permissions.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string above = path.substr(0, slash);
        if (::mkdir(above.c_str(), kPrivateFolder) != 0 && errno != EEXIST) return false;
    }
    if (::mkdir(path.c_str(), kPrivateFolder) != 0 && errno != EEXIST) return false;
    // EEXIST is also what mkdir reports for a plain file of that name, so only this check tells a
    // folder from one.
    return isFolder(path);
}
