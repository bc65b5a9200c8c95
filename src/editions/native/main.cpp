// The program's entry: reads the flags, opens the terminal or the window and runs the game's
// screens.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "career/game.h"
#include "console/clock_dice.h"
#include "console/exit_status.h"
#include "console/screen_text.h"
#include "devices/disk_file_system.h"
#include "devices/posix_helpers.h"
#include "devices/saves_folder.h"
#include "editions/native/after_first_screen.h"
#include "editions/native/command_line.h"
#include "editions/native/late_sound_card.h"
#include "editions/native/module_window.h"
#include "editions/native/record_or_replay.h"
#include "editions/native/sdl_module_loader.h"
#include "editions/native/sound_opening.h"
#include "editions/native/transcript_option.h"
#include "editions/terminal/terminal_device.h"
#include "game_loop.h"
#include "recording/career_roll.h"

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

// The roll of careers, in the player's folder.
constexpr const char* kRollName = "/fasti";

// A career that came to its end goes on the roll; a roll that cannot be written costs one
// line on the standard error, after the game. A replay is no new career.
void addToRoll(const Game& game, const RecordOrReplay& seams, int status) {
    if (seams.replaying()) return;
    const std::optional<std::string> line =
        rollLineAtEnd(game.career, rowText(game.console.screen, 1), status, todaysDate());
    if (!line) return;
    const std::optional<std::string> folder = homeSavesFolder();
    std::string error;
    if (!folder)
        error = "cannot add to the roll of careers: no home folder";
    else if (!makeSavesFolder(*folder))
        error = "cannot add to the roll of careers: cannot make " + *folder;
    else if (appendToRoll(*folder + kRollName, *line, error))
        return;
    std::fprintf(stderr, "vortan: %s\n", error.c_str());
}

int printRoll() {
    const std::optional<std::string> folder = homeSavesFolder();
    std::string text;
    if (folder) {
        if (std::FILE* roll = std::fopen((*folder + kRollName).c_str(), "rb")) {
            char block[4096];
            for (std::size_t n; (n = std::fread(block, 1, sizeof block, roll)) > 0;)
                text.append(block, n);
            std::fclose(roll);
        }
    }
    std::fputs(rollTable(text).c_str(), stdout);
    return kExitPlayed;
}

// What the seams and the transcript had to say, once the terminal is the player's again.
int finished(RecordOrReplay& seams, TranscriptOption& transcript, const Game& game, int status) {
    status = seams.finish(status);
    transcript.finish();
    for (const std::string* complaint : {&seams.complaint, &transcript.complaint})
        if (!complaint->empty()) std::fprintf(stderr, "vortan: %s\n", complaint->c_str());
    addToRoll(game, seams, status);
    return status;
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
    if (line.fasti) return printRoll();
    if (line.replay && line.fast) return replayFastAndPrint(*line.replay, line.transcript);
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
        RecordOrReplay seams(line);
        TranscriptOption transcript(line);
        DiskFileSystem disk(savesFolder(line));
        FileSystem& files = seams.files(disk);
        ClockDice clockDice(timeOfDayNanos);
        Dice& dice = seams.dice(clockDice);
        if (line.window) {
            std::string why;
            const SdlModule* sdl = loadSdlModule(why);
            if (sdl == nullptr) throw DeviceUnusable(why);
            // The sound opens before the window, on the thread that runs SDL's video. It
            // outlives the game, and closing it completes the recording on every way out.
            const OpenedAudio audio = openAudio(AudioOptions{line.mute, line.recordSound});
            std::unique_ptr<Device> opened(
                sdl->openWindow(WindowOptions{monochrome, line.fourByThree, line.nineDots}, why));
            if (!opened) throw DeviceUnusable(why);
            ModuleWindow window(*sdl, std::move(opened));
            Game game(transcript.device(seams.device(window)), *audio.output, files, dice);
            const int status = runGame(game, {ScreenId::intro});
            transcript.finish();
            sdl->holdLastScreen(window.inModule(), game.console.screen);
            return finished(seams, transcript, game, status);
        }
        // A recording, or none of the sound card, is opened at once: what the recorder cannot
        // write ends the program before the terminal is taken.
        const bool cardLater = !line.mute && !line.recordSound;
        const OpenedAudio audio =
            cardLater ? OpenedAudio{} : openAudio(AudioOptions{line.mute, line.recordSound, true});
        LateSoundCard lateCard;
        ToneOutput& tones = cardLater ? static_cast<ToneOutput&>(lateCard) : *audio.output;
        TerminalDevice terminal(TerminalOptions{monochrome, line.plain});
        AfterFirstScreen device(terminal, [&lateCard, cardLater] {
            if (cardLater) lateCard.beginOpening();
        });
        Game game(transcript.device(seams.device(device)), tones, files, dice);
        const int status = runGame(game, {ScreenId::intro});
        terminal.close(game.console.screen);
        return finished(seams, transcript, game, status);
    } catch (const DeviceUnusable& unusable) {
        std::fprintf(stderr, "vortan: %s\n", unusable.what());
        return kExitCannotStart;
    }
}
