// The program's entry: reads the flags, opens the terminal or the window and runs the game's
// screens.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "career/game.h"
#include "console/clock_dice.h"
#include "console/exit_status.h"
#include "devices/disk_file_system.h"
#include "devices/posix_helpers.h"
#include "devices/saves_folder.h"
#include "editions/native/after_first_screen.h"
#include "editions/native/command_line.h"
#include "editions/native/late_sound_card.h"
#include "editions/native/sdl_module_loader.h"
#include "editions/native/sound_opening.h"
#include "editions/terminal/terminal_device.h"
#include "game_loop.h"

namespace {

bool noColorRequested() {
    const char* value = std::getenv("NO_COLOR");
    return value != nullptr && *value != '\0';
}

// The folder of the saved games: the current directory, or with --user-saves the player's own
// folder, made here when missing. Should it be impossible to make, each save shows the
// game's notice, as in any directory the player may not write.
std::string savesFolder(const CommandLine& line) {
    if (!line.userSaves) return {};
    const std::optional<std::string> folder = homeSavesFolder();
    if (!folder) return {};
    makeSavesFolder(*folder);
    return *folder;
}

} // namespace

int main(int argc, char** argv) {
    // The environment's character set, in which the terminal shows the glyphs and saved games
    // are named; nothing else of the locale, whose number format (a decimal comma) must never
    // reach the game's own number form.
    std::setlocale(LC_CTYPE, "");
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.error) {
        std::fprintf(stderr, "vortan: %s\nTry 'vortan --help' for more information.\n",
                     line.error->c_str());
        return kExitCannotStart;
    }
    if (line.help) {
        std::fputs(usageText().c_str(), stdout);
        return kExitPlayed;
    }
    if (line.version) {
        std::fputs(versionText().c_str(), stdout);
        return kExitPlayed;
    }
    const bool monochrome = line.monochrome || noColorRequested();
    // The window needs no terminal at all.
    if (!line.window && !isatty(STDIN_FILENO)) {
        std::fputs("vortan: standard input is not a terminal; VORTAN is played in a terminal "
                   "(or with --window).\n",
                   stderr);
        return kExitCannotStart;
    }
    if (!line.window && !isatty(STDOUT_FILENO)) {
        std::fputs("vortan: standard output is not a terminal; VORTAN is played in a terminal "
                   "(or with --window).\n",
                   stderr);
        return kExitCannotStart;
    }
    try {
        DiskFileSystem files(savesFolder(line));
        ClockDice dice(timeOfDayNanos);
        if (line.window) {
            std::string why;
            const SdlModule* sdl = loadSdlModule(why);
            if (sdl == nullptr) throw cannotOpen("a window", why);
            // The sound opens before the window, on the thread that runs SDL's video. It
            // outlives the game, and closing it completes the recording on every way out.
            const OpenedAudio audio = openAudio(AudioOptions{line.mute, line.recordSound});
            const std::unique_ptr<Device> window(
                sdl->openWindow(WindowOptions{monochrome, line.fourByThree}, why));
            if (!window) throw DeviceUnusable(why);
            Game game(*window, *audio.output, files, dice);
            const int status = runGame(game, {ScreenId::intro});
            sdl->holdLastScreen(*window, game.console.screen);
            return status;
        }
        // A recording, or none of the sound card, is opened at once: what the recorder cannot
        // write ends the program before the terminal is taken.
        const bool cardLater = !line.mute && !line.recordSound;
        const OpenedAudio audio =
            cardLater ? OpenedAudio{} : openAudio(AudioOptions{line.mute, line.recordSound});
        LateSoundCard lateCard;
        ToneOutput& tones = cardLater ? static_cast<ToneOutput&>(lateCard) : *audio.output;
        TerminalDevice terminal(TerminalOptions{monochrome});
        AfterFirstScreen device(terminal, [&lateCard, cardLater] {
            if (cardLater) lateCard.beginOpening();
        });
        Game game(device, tones, files, dice);
        const int status = runGame(game, {ScreenId::intro});
        terminal.close(game.console.screen);
        return status;
    } catch (const DeviceUnusable& unusable) {
        std::fprintf(stderr, "vortan: %s\n", unusable.what());
        return kExitCannotStart;
    }
}
