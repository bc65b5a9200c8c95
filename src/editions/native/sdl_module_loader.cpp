#include "editions/native/sdl_module_loader.h"

#include <dlfcn.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "editions/native/missing_window.h"

namespace {

const std::string kCannotOpen = "cannot open a window: ";

// The program's own folder, from the link the kernel keeps to it.
std::string programFolder() {
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return ".";
    const std::string program(path.data(), static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

struct Loaded {
    const SdlModule* module = nullptr;
    std::string why;
};

// Where `make install` and the package put a module, relative to the program (so the
// installed tree may move), and beside the program, as in the build tree.
std::vector<std::string> placesOf(const std::string& fileName) {
    const std::string folder = programFolder();
    return {std::filesystem::path(folder + "/" VORTAN_SDL_MODULE_FROM_PROGRAM "/" + fileName)
                .lexically_normal(),
            folder + "/" + fileName};
}

// The entry of the first module of that name found, as what it gives; nullptr with the
// reason in why when one is there but cannot be loaded, and nullptr with why empty when
// there is none.
template <typename Table>
const Table* openModule(const std::string& fileName, const char* entryName, std::string& why) {
    for (const std::string& place : placesOf(fileName)) {
        if (access(place.c_str(), F_OK) != 0) continue;
        // Never closed: the devices it makes live until the program ends.
        void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            why = kCannotOpen + dlerror();
            return nullptr;
        }
        using Entry = const Table* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(handle, entryName));
        if (entry == nullptr) {
            why = kCannotOpen + place + " is no module of this game";
            return nullptr;
        }
        return entry();
    }
    return nullptr;
}

Loaded load() {
    Loaded loaded;
    loaded.module = openModule<SdlModule>(VORTAN_SDL_MODULE, kSdlModuleEntry, loaded.why);
    if (loaded.module == nullptr && loaded.why.empty())
        loaded.why = missingWindowLine(WindowBuild{VORTAN_HAS_WINDOW != 0, VORTAN_WINDOW_PACKAGE},
                                       placesOf(VORTAN_SDL_MODULE)[0]);
    return loaded;
}

} // namespace

const SdlModule* loadSdlModule(std::string& why) {
    static const Loaded loaded = load();
    why = loaded.why;
    return loaded.module;
}

const AlsaModule* loadAlsaModule() {
    static const AlsaModule* const loaded = [] {
        std::string why; // without it the sound goes through the SDL module
        return openModule<AlsaModule>(VORTAN_ALSA_MODULE, kAlsaModuleEntry, why);
    }();
    return loaded;
}
