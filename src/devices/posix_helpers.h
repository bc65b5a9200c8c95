#pragma once
// The few POSIX helpers the devices share: the steady clock and the time of day, writing a
// whole buffer, and keeping the standard error off the screen.

#include <cstddef>
#include <cstdint>

// The steady clock in microseconds since its epoch, the time base of the terminal and the
// tone generators: a std::chrono::steady_clock time point of the same count is the same time.
std::int64_t steadyMicros();

// The time of day in nanoseconds since 1970: the seed material every device hands the dice.
std::uint64_t timeOfDayNanos();

// Writes all of the buffer, going on after interrupted and short writes; false on failure.
bool writeAll(int fd, const void* data, std::size_t size);

// Sends the standard error to /dev/null and returns a descriptor of the real one, or -1 when
// it could not be redirected; restoreStandardError puts it back and closes the descriptor.
int silenceStandardError();
void restoreStandardError(int saved);

// The standard error goes nowhere while this lives: libraries that complain there while the
// game draws would scribble over the screen.
class QuietStandardError {
  public:
    QuietStandardError() : saved_(silenceStandardError()) {}
    ~QuietStandardError() { restoreStandardError(saved_); }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_;
};
