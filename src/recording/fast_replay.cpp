/*
 * Runs a whole recorded game in one call and reports how it ended. The device and the dice both
 * draw on one ReplayScript, and the device and the tones share one virtual clock. Everything is
 * local to the call, so one replay leaves no objects behind for the next.
 */
#include "recording/fast_replay.h"

#include "career/game.h"
#include "console/cp437.h"
#include "console/number_form.h"
#include "console/screen_text.h"
#include "devices/memory_file_system.h"
#include "game_loop.h"
#include "recording/fast_replay_devices.h"
#include "recording/replay.h"

ReplayOutcome replayFast(const Recording& recording, const TranscriptWrite& transcript) {
    ReplayScript script(recording);
    VirtualClockDevice clock;
    ReplayingDevice device(clock, script);
    TranscriptDevice transcribing(device, transcript);
    VirtualClockTones tones(clock);
    MemoryFileSystem files;
    ReplayingDice dice(script);
    // The game uses the transcribing wrapper only when there is a transcript to write, otherwise
    // the replaying device directly.
    Game game(transcript ? static_cast<Device&>(transcribing) : device, tones, files, dice);
    ReplayOutcome outcome;
    outcome.status = runGame(game, {ScreenId::intro});
    if (transcript) transcribing.writeDue();
    // The verdict needs the final status, so it can be asked for only after runGame has returned.
    outcome.divergence = script.verdict(outcome.status);
    outcome.screen = screenText(game.console.screen);
    outcome.career = game.career;
    return outcome;
}

// Each line has the form "age: 30", with texts converted to UTF-8.
std::string careerFigures(const CareerState& career) {
    const auto figure = [](const char* name, const std::string& value) {
        return std::string(name) + ": " + value + "\n";
    };
    return figure("name", cp437ToUtf8(career.fullName)) +
           figure("office", cp437ToUtf8(career.lastOffice)) +
           figure("age", numberDigits(career.age)) +
           figure("rhetoric", numberDigits(career.rhetoric)) +
           figure("philosophy", numberDigits(career.philosophy)) +
           figure("authority", numberDigits(career.authority)) +
           figure("money", numberDigits(career.money)) +
           figure("gold", numberDigits(career.goldHeld)) +
           figure("silver", numberDigits(career.silverHeld)) +
           figure("ivory", numberDigits(career.ivoryHeld));
}
