#include "devices/line_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include "devices/posix_helpers.h"

namespace {

// A pipe whose reader has gone raises SIGPIPE, which would end the game; the write is left
// to fail with EPIPE instead, and a signal it raised is taken back before it is unblocked.
bool writeWithoutSigpipe(int fd, std::string_view text) {
    sigset_t pipeOnly, before;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &before);
    const bool written = writeAll(fd, text.data(), text.size());
    if (!written && errno == EPIPE) {
        const timespec now{0, 0};
        while (sigtimedwait(&pipeOnly, nullptr, &now) == SIGPIPE) {
        }
        errno = EPIPE; // the failure's reason, not the empty wait's
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return written;
}

} // namespace

std::unique_ptr<LineFile> LineFile::open(const std::string& path, Opening opening,
                                         const std::string& what, std::string& error) {
    // Not blocking at the open: a named pipe that nobody reads is refused at once. A terminal
    // named here never becomes the game's controlling terminal.
    const int start = opening == Opening::append ? O_APPEND : O_TRUNC;
    const int fd =
        ::open(path.c_str(), O_WRONLY | start | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) {
        error = "cannot write the " + what + " " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    // The writes block as usual: a line always goes out whole.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::unique_ptr<LineFile>(new LineFile(fd));
}

LineFile::~LineFile() {
    ::close(fd_);
}

void LineFile::write(std::string_view lines) {
    if (!failed_ && !writeWithoutSigpipe(fd_, lines)) failed_ = true;
}
