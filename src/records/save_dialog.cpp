#include "records/save_dialog.h"

#include "career/game.h"
#include "console/file_system.h"
#include "console/line_entry.h"
#include "console/printing.h"
#include "records/dialog_head.h"
#include "records/error_notice.h"
#include "records/saved_game.h"

namespace {

constexpr const char* kQuestion = "quo nomine depone vis ?";
constexpr const char* kNameHint = "(non plus quam 8 litterae !!)";

} // namespace

Next saveGameDialog(Game& game) {
    Console& c = game.console;
    showDialogHead(c, kQuestion, kNameHint);
    moveCursor(c, 10, 7);
    game.saveFileName = enterLineText(c, game.sound);
    if (game.saveFileName.empty()) return statusScreen(ColoursFirst::no);
    game.fileOperation = kFileSaving;
    game.saveFileName += kSavedGameExtension;

    // Each step that fails shows the notice and the next step runs: a file that could not be
    // created cannot be written either, so that notice comes twice.
    FileSystem& files = game.files;
    if (!files.create(game.saveFileName)) showFileErrorNotice(game);
    if (!files.write(savedGameLine(game.career))) showFileErrorNotice(game);
    if (!files.close()) showFileErrorNotice(game);
    return {ScreenId::mainMenu};
}
