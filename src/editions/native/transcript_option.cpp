/*
 * Appends a run's transcript to a file through a wrapper around the game's device; without the
 * option the inner device is handed back unwrapped.
 */
#include "editions/native/transcript_option.h"

TranscriptOption::TranscriptOption(const CommandLine& line) {
    if (!line.transcript) return;
    path_ = *line.transcript;
    std::string error;
    file_ = LineFile::open(path_, LineFile::Opening::append, "transcript", error);
    if (!file_) throw DeviceUnusable(error);
}

Device& TranscriptOption::device(Device& inner) {
    if (!file_) return inner;
    LineFile& file = *file_;
    // The callback refers to the file, so this object must outlive the wrapper's use.
    return device_.emplace(inner, [&file](std::string_view entry) { file.write(entry); });
}

void TranscriptOption::finish() {
    if (device_) device_->writeDue();
    if (file_ && file_->failed())
        complaint = "the transcript " + path_ + " could not be written whole";
}
