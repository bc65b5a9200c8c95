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

Loaded load() {
    const std::string folder = programFolder();
    // Where `make install` and the package put it, relative to the program (so the installed
    // tree may move), and beside the program, as in the build tree.
    const std::string places[] = {
        std::filesystem::path(folder + "/" VORTAN_SDL_MODULE_FROM_PROGRAM "/" VORTAN_SDL_MODULE)
            .lexically_normal(),
        folder + "/" VORTAN_SDL_MODULE};
    for (const std::string& place : places) {
        if (access(place.c_str(), F_OK) != 0) continue;
        // Never closed: the devices it makes live until the program ends.
        void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) return {nullptr, kCannotOpen + dlerror()};
        const auto entry = reinterpret_cast<SdlModuleEntry>(dlsym(handle, kSdlModuleEntry));
        if (entry == nullptr)
            return {nullptr, kCannotOpen + place + " is no SDL module of this game"};
        return {entry(), {}};
    }
    return {nullptr, missingWindowLine(WindowBuild{VORTAN_HAS_WINDOW != 0, VORTAN_WINDOW_PACKAGE},
                                       places[0])};
}

} // namespace

const SdlModule* loadSdlModule(std::string& why) {
    static const Loaded loaded = load();
    why = loaded.why;
    return loaded.module;
}
