#include "recording/recording_seams.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "devices/posix_helpers.h"
#include "recording/recording_format.h"

std::unique_ptr<RecordingFile> RecordingFile::create(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<RecordingFile> file(new RecordingFile(fd));
    file->write(recordingHeader(VORTAN_VERSION));
    if (file->failed()) {
        error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return file;
}

RecordingFile::~RecordingFile() {
    ::close(fd_);
}

void RecordingFile::write(std::string_view line) {
    // One write a line: a signal between two lines leaves only whole ones.
    if (!failed_ && !writeAll(fd_, line.data(), line.size())) failed_ = true;
}

std::string KeysRecorder::takeKey() {
    std::string key = device_.takeKey();
    if (!key.empty()) record_(keyLine(device_.nowMicros() - start_, key));
    return key;
}

int DiceRecorder::draw(int sides) {
    const int result = dice_.draw(sides);
    record_(dieLine(sides, result));
    return result;
}
