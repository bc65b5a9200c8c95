/*
 * Sets up a recorded or replayed run and settles its outcome. The constructor opens the recording
 * or parses it into a script; device, dice and files then wrap the edition's own or return them
 * untouched, and finish comes after the game. Both recorders write to one file and both replaying
 * parts read one script, so keys and dice stay in a single sequence. The fast replay shares only
 * readRecording with this path.
 */
#include "editions/native/record_or_replay.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "console/exit_status.h"
#include "devices/line_file.h"
#include "recording/fast_replay.h"

namespace {

// Far beyond the longest career anyone plays: a larger file is no recording.
constexpr std::size_t kLargestRecording = 256 << 20;

// unique_ptr does not call this for a null pointer, so a failed fopen closes nothing.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::optional<Recording> readRecording(const std::string& path, std::string& error) {
    // stdio rather than a stream: a file stream would bring std::locale's machinery into a
    // program that has no other use for it.
    const std::unique_ptr<std::FILE, CloseFile> in(std::fopen(path.c_str(), "rb"));
    if (!in) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char block[65536];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, in.get())) > 0) {
        text.append(block, got);
        // Checked per block, so memory holds at most 65536 bytes beyond the limit of 268435456.
        if (text.size() > kLargestRecording) {
            error = path + " is not a recording: it is far too large";
            return std::nullopt;
        }
    }
    // fread returns 0 at the end and on an error alike; only ferror tells a broken read from a
    // whole file.
    if (std::ferror(in.get())) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string why;
    std::optional<Recording> recording = parseRecording(text, why);
    if (!recording) error = path + " is not a recording: " + why;
    return recording;
}

// Throwing here stops the run before the game starts. path_ is kept for the complaint in finish.
RecordOrReplay::RecordOrReplay(const CommandLine& line) {
    std::string error;
    if (line.record) {
        path_ = *line.record;
        file_ = createRecording(path_, error);
        if (!file_) throw DeviceUnusable(error);
    }
    if (line.replay) {
        std::optional<Recording> recording = readRecording(*line.replay, error);
        if (!recording) throw DeviceUnusable(error);
        script_ = std::make_unique<ReplayScript>(std::move(*recording));
    }
}

// The wrapper lives in this object and refers to the edition's device, so both must outlive the
// game. A second call would replace the wrapper and leave the earlier reference dangling.
Device& RecordOrReplay::device(Device& edition) {
    if (file_) {
        LineFile& file = *file_;
        return keysRecorder_.emplace(edition, [&file](std::string_view l) { file.write(l); });
    }
    if (script_) return replayingDevice_.emplace(edition, *script_);
    return edition;
}

Dice& RecordOrReplay::dice(Dice& edition) {
    if (file_) {
        LineFile& file = *file_;
        return diceRecorder_.emplace(edition, [&file](std::string_view l) { file.write(l); });
    }
    if (script_) return replayingDice_.emplace(*script_);
    return edition;
}

FileSystem& RecordOrReplay::files(FileSystem& disk) {
    return script_ ? memoryFiles_ : disk;
}

int RecordOrReplay::finish(int status) {
    if (file_) {
        // The end line goes out before failed() is asked, so that a failure on this last write is
        // reported too.
        file_->write(endLine(status));
        if (file_->failed()) complaint = "the recording " + path_ + " could not be written whole";
    }
    if (script_) {
        // A divergence replaces the game's own status; without one it passes through unchanged.
        if (const std::optional<std::string> why = script_->verdict(status)) {
            complaint = "the replay diverged from the recording: " + *why;
            return kReplayDiverged;
        }
    }
    return status;
}

int replayFastAndPrint(const std::string& path, const std::optional<std::string>& transcript) {
    std::string error;
    const std::optional<Recording> recording = readRecording(path, error);
    std::unique_ptr<LineFile> file;
    // The transcript is opened only once the recording has proved readable, so a bad recording
    // does not touch it.
    if (recording && transcript)
        file = LineFile::open(*transcript, LineFile::Opening::append, "transcript", error);
    if (!recording || (transcript && !file)) {
        std::fprintf(stderr, "vortan: %s\n", error.c_str());
        return kExitCannotStart;
    }
    TranscriptWrite write;
    if (file) write = [&file](std::string_view entry) { file->write(entry); };
    const ReplayOutcome outcome = replayFast(*recording, write);
    if (file && file->failed())
        std::fprintf(stderr, "vortan: the transcript %s could not be written whole\n",
                     transcript->c_str());
    // Screen, figures and status are printed even after a divergence, which goes to the standard
    // error. The recorded game's status is only printed: the return value tells whether the replay
    // matched.
    std::fputs(outcome.screen.c_str(), stdout);
    std::fputs(careerFigures(outcome.career).c_str(), stdout);
    std::printf("status: %d\n", outcome.status);
    if (outcome.divergence) {
        std::fprintf(stderr, "vortan: the replay diverged from the recording: %s\n",
                     outcome.divergence->c_str());
        return kReplayDiverged;
    }
    return kExitPlayed;
}
