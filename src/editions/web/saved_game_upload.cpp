/*
 * Turns an uploaded file's name into one the game can open and tests its content by a trial load.
 * The two checks are independent and keep nothing between calls.
 */
#include "editions/web/saved_game_upload.h"

#include <cwchar>

#include "career/career_state.h"
#include "console/cp437.h"
#include "console/file_system.h"
#include "devices/file_names.h"
#include "records/saved_game.h"

namespace {

constexpr char kStandIn = '_';

// The name's characters as code page 437 codes; a stand-in for those it lacks.
std::string cp437Letters(std::string_view utf8) {
    std::string out;
    std::mbstate_t state{};
    std::size_t at = 0;
    while (at < utf8.size()) {
        wchar_t glyph = 0;
        std::size_t length = std::mbrtowc(&glyph, utf8.data() + at, utf8.size() - at, &state);
        std::optional<std::uint8_t> code;
        if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2) ||
            length == 0) {
            state = std::mbstate_t{};
            length = 1;
        } else {
            code = unicodeToCp437(static_cast<char32_t>(glyph));
        }
        // WebFileSystem refuses names with a slash, so one kept here could never be loaded.
        out += code && *code != '/' ? static_cast<char>(*code) : kStandIn;
        at += length;
    }
    return out;
}

} // namespace

std::optional<std::string> uploadedGameName(std::string_view fileName) {
    const std::string_view extension = kSavedGameExtension;
    if (fileName.size() >= extension.size() &&
        sameNameIgnoringCase(fileName.substr(fileName.size() - extension.size()), extension))
        fileName.remove_suffix(extension.size());
    // A file named only ".vrt" ends here.
    if (fileName.empty()) return std::nullopt;
    return localFileName(cp437Letters(fileName)) + std::string(extension);
}

bool isUploadableSavedGame(std::string_view content) {
    if (content.size() > kLongestSavedGameLine) return false;
    const std::size_t lineEnd = content.find_first_of("\r\n");
    if (lineEnd != std::string_view::npos) {
        // The whole remainder is compared, so "\n\n" or a second line fails.
        const std::string_view end = content.substr(lineEnd);
        if (end != "\r\n" && end != "\n" && end != "\r") return false;
    }
    // A scratch career, dropped after the trial.
    CareerState career;
    return readSavedGame(content, career);
}
