#pragma once
// What --record and --replay make of a run: the edition's device and dice wrapped to write
// the recording, or to play one back over the edition's device; and --replay --fast, the
// recording played at full speed with no device at all.

#include <memory>
#include <optional>
#include <string>

#include "devices/memory_file_system.h"
#include "editions/native/command_line.h"
#include "recording/recording_seams.h"
#include "recording/replay.h"

class RecordOrReplay {
  public:
    // Creates the recording or reads the one to replay; DeviceUnusable when it cannot.
    explicit RecordOrReplay(const CommandLine& line);
    RecordOrReplay(const RecordOrReplay&) = delete;
    RecordOrReplay& operator=(const RecordOrReplay&) = delete;

    bool replaying() const { return script_ != nullptr; }
    // The game's device, dice and files: the edition's own, or their wrappers. A replay keeps
    // its saved games in memory, so it never writes over the player's.
    Device& device(Device& edition);
    Dice& dice(Dice& edition);
    FileSystem& files(FileSystem& disk);
    // After the game: ends the recording, or judges the replay. Returns the program's status
    // and leaves what to tell the player (after the terminal is restored) in complaint.
    int finish(int status);
    std::string complaint;

  private:
    std::unique_ptr<LineFile> file_;
    std::string path_;
    std::unique_ptr<ReplayScript> script_;
    std::optional<KeysRecorder> keysRecorder_;
    std::optional<DiceRecorder> diceRecorder_;
    std::optional<ReplayingDevice> replayingDevice_;
    std::optional<ReplayingDice> replayingDice_;
    MemoryFileSystem memoryFiles_;
};

// Reads the recording at the path; none, with the line to print, when it is none.
std::optional<Recording> readRecording(const std::string& path, std::string& error);

// --replay FILE --fast: prints the final screen and the career's figures; the status is 0
// when the game ended as recorded, 1 when it diverged and 2 when the file is no recording
// (or the transcript, when one is asked for, cannot be opened).
int replayFastAndPrint(const std::string& path, const std::optional<std::string>& transcript);
