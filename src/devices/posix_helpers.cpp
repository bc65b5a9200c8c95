/*
 * Small wrappers over the clocks, write and the standard error's descriptor, with no state of
 * their own. The descriptor that silenceStandardError returns belongs to the caller until
 * restoreStandardError takes it back.
 */
#include "devices/posix_helpers.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

std::int64_t steadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

std::uint64_t timeOfDayNanos() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count());
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, next, size);
        if (written < 0 && errno == EINTR) continue;
        // Zero counts as a failure too, since retrying it could loop forever. Part of the buffer
        // may already be written by then.
        if (written <= 0) return false;
        next += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

int silenceStandardError() {
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet < 0) return -1;
    int saved = ::dup(STDERR_FILENO);
    // When the redirection fails the copy is closed and -1 returned, which restoreStandardError
    // ignores.
    if (saved >= 0 && ::dup2(quiet, STDERR_FILENO) < 0) {
        ::close(saved);
        saved = -1;
    }
    ::close(quiet);
    return saved;
}

void restoreStandardError(int saved) {
    if (saved < 0) return;
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
}
