/*
 * Turns the keys and dice results a game receives into recording lines. Both recorders ask the
 * wrapped object first and return its answer unchanged.
 */
#include "recording/recording_seams.h"

#include <cerrno>
#include <cstring>

#include "recording/recording_format.h"

std::unique_ptr<LineFile> createRecording(const std::string& path, std::string& error) {
    std::unique_ptr<LineFile> file =
        LineFile::open(path, LineFile::Opening::truncate, "recording", error);
    if (!file) return nullptr;
    file->write(recordingHeader(VORTAN_VERSION));
    if (file->failed()) {
        error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return file;
}

std::string KeysRecorder::takeKey() {
    std::string key = device_.takeKey();
    // An empty key is no key, so it leaves no line. With start_ at 2000, Escape taken at 5000
    // gives "key 3000 1b".
    if (!key.empty()) record_(keyLine(device_.nowMicros() - start_, key));
    return key;
}

int DiceRecorder::draw(int sides) {
    const int result = dice_.draw(sides);
    record_(dieLine(sides, result));
    return result;
}
