#include "records/load_dialog.h"

#include <algorithm>
#include <optional>
#include <string>

#include "career/game.h"
#include "console/console.h"
#include "console/file_system.h"
#include "console/line_entry.h"
#include "console/printing.h"
#include "records/dialog_head.h"
#include "records/error_notice.h"
#include "records/saved_game.h"

namespace {

constexpr const char* kQuestion = "quem ludum revocare vis ?";
constexpr const char* kExtensionHint = "(sine '.vrt'!)";
constexpr const char* kPrompt = "       ";
constexpr const char* kFreeSpace = "Bytes frei";

constexpr std::size_t kNameWidth = 8;
constexpr std::size_t kExtensionWidth = 4;
// Four entries fit a row, at columns 1, 19, 37 and 55; a name part longer than 8 widens its
// entry and the row breaks where the next entry would no longer fit.
constexpr int kEntryWidth = 18;
constexpr const char* kDirectoryMark = "<DIR> ";
constexpr const char* kFileMark = "      ";

// One entry of the listing: the name part and the extension, each padded to its width.
std::string listingEntry(const FileEntry& entry) {
    const std::size_t dot = entry.name.rfind('.');
    std::string base = entry.name.substr(0, dot);
    std::string extension = dot == std::string::npos ? "" : entry.name.substr(dot);
    base.resize(std::max(base.size(), kNameWidth), ' ');
    extension.resize(std::max(extension.size(), kExtensionWidth), ' ');
    return base + extension + (entry.isDirectory ? kDirectoryMark : kFileMark);
}

// The directory, the saved games four to a row, the free space. False when there is no
// saved game to list (after the directory line) or the directory cannot be read.
bool printListing(Game& game) {
    Console& c = game.console;
    const std::optional<FileListing> listing = game.files.list(kSavedGamePattern);
    if (!listing) return false;
    printText(c, listing->directory, LineEnd::yes);
    if (listing->entries.empty()) return false;
    for (const FileEntry& entry : listing->entries) {
        printText(c, listingEntry(entry));
        if (c.screen.cursorColumn - 1 + kEntryWidth >= kScreenColumns) newLine(c);
    }
    newLine(c);
    std::string freeSpace = " ";
    freeSpace.append(std::to_string(listing->freeBytes)).append(" ").append(kFreeSpace);
    printText(c, freeSpace, LineEnd::yes);
    return true;
}

// The open file's content, as far as a load reads it.
std::optional<std::string> readOpenFile(FileSystem& files) {
    std::string content;
    char buffer[4096];
    while (content.size() < kSavedGameReadLimit) {
        const std::size_t wanted = std::min(sizeof buffer, kSavedGameReadLimit - content.size());
        const std::optional<std::size_t> got = files.read(buffer, wanted);
        if (!got) return std::nullopt;
        if (*got == 0) break;
        content.append(buffer, *got);
    }
    return content;
}

} // namespace

Next loadGameDialog(Game& game) {
    Console& c = game.console;
    showDialogHead(c, kQuestion, kExtensionHint);
    // The notice of a failed listing still shows the name and the dialog of the time before.
    if (!printListing(game)) showFileErrorNotice(game);
    game.saveFileName = enterLineText(c, game.sound, kPrompt);
    game.fileOperation = kFileLoading;
    if (game.saveFileName.empty()) return statusScreen(ColoursFirst::no);
    game.saveFileName += kSavedGameExtension;

    // Each step that fails shows the notice and the next step runs: a file that could not be
    // opened cannot be read either, so that notice comes twice.
    FileSystem& files = game.files;
    if (!files.open(game.saveFileName)) showFileErrorNotice(game);
    const std::optional<std::string> content = readOpenFile(files);
    if (!content || !readSavedGame(*content, game.career)) showFileErrorNotice(game);
    if (!files.close()) showFileErrorNotice(game);
    return {ScreenId::mainMenu};
}
