#include "editions/web/page/web_saved_games_page.h"

#include <cstdlib>
#include <emscripten.h>
#include <memory>

namespace {

// Each waits for IndexedDB; the store resolves every call, to a failure when the browser
// refuses, so none of them can hold the game for good.
EM_ASYNC_JS(int, storeGame, (const char* name, const char* bytes, int length), {
    const content = HEAPU8.slice(bytes, bytes + length);
    return await Module.vortanSavedGames.write(UTF8ToString(name), content) ? 1 : 0;
});

// The content in memory of the module's own, its length in *length; null when there is none.
EM_ASYNC_JS(char*, fetchGame, (const char* name, int limit, int* length), {
    const content = await Module.vortanSavedGames.read(UTF8ToString(name), limit);
    if (!content) return 0;
    const at = _malloc(content.length + 1);
    HEAPU8.set(content, at);
    HEAP32[length >> 2] = content.length;
    return at;
});

// The names, each ended by a line feed, in memory of the module's own; null when IndexedDB
// cannot be read. A name with a line feed in it is left out.
EM_ASYNC_JS(char*, fetchNames, (), {
    const names = await Module.vortanSavedGames.names();
    if (!names) return 0;
    let text = "";
    for (const name of names)
        if (!name.includes("\n")) text += name + "\n";
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});

// The room the browser leaves the page's storage, in bytes; negative where it does not say
// (a page not served from a secure origin).
EM_ASYNC_JS(double, storageLeft, (), {
    try {
        const estimate = await navigator.storage.estimate();
        return estimate.quota - estimate.usage;
    } catch (error) {
        return -1;
    }
});

using Held = std::unique_ptr<char, decltype(&std::free)>;

const CareerState* theWatchedCareer = nullptr;
const WebFileSystem* theCareersFiles = nullptr;

} // namespace

void watchCareer(const CareerState& career, const WebFileSystem& files) {
    theWatchedCareer = &career;
    theCareersFiles = &files;
}

// Whether closing the page would lose the career (1) or not (0).
extern "C" EMSCRIPTEN_KEEPALIVE int vortanCareerUnsaved() {
    return theWatchedCareer != nullptr && careerUnsaved(*theWatchedCareer, *theCareersFiles);
}

WebSavedGames browserSavedGames() {
    return {
        [](const std::string& name, std::string_view content) {
            return storeGame(name.c_str(), content.data(), static_cast<int>(content.size())) != 0;
        },
        [](const std::string& name, std::size_t limit) -> std::optional<std::string> {
            int length = 0;
            const Held content(fetchGame(name.c_str(), static_cast<int>(limit), &length),
                               std::free);
            if (!content) return std::nullopt;
            return std::string(content.get(), static_cast<std::size_t>(length));
        },
        []() -> std::optional<std::vector<std::string>> {
            const Held text(fetchNames(), std::free);
            if (!text) return std::nullopt;
            std::vector<std::string> names;
            std::string_view rest = text.get();
            for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
                 rest.remove_prefix(end + 1))
                names.emplace_back(rest.substr(0, end));
            return names;
        },
        []() -> std::optional<std::uint64_t> {
            const double left = storageLeft();
            if (left < 0) return std::nullopt;
            return static_cast<std::uint64_t>(left);
        },
    };
}
