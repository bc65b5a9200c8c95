// How soon the game in the terminal starts to draw: the time from starting the program on a
// fresh pseudo-terminal to the first byte it writes there, the median of 7 starts, muted and
// with sound. This machine may have no sound card, so SDL's disk driver (writing to
// /dev/null) stands in for one. The program is the vortan beside this benchmark.
//   build-bench/first_byte_bench

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kStarts = 7;

std::string programBeside() {
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return "vortan";
    std::string self(path.data(), static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/')) + "/vortan";
}

// Milliseconds from the fork to the first byte on the terminal; negative when none came.
double firstByteMillis(const std::string& program, bool mute) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int terminal = -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
    if (child < 0) return -1;
    if (child == 0) {
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        if (mute)
            execl(program.c_str(), program.c_str(), "--mute", static_cast<char*>(nullptr));
        else
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    pollfd ready{terminal, POLLIN, 0};
    const bool came = poll(&ready, 1, 5000) == 1 && (ready.revents & POLLIN) != 0;
    const auto end = std::chrono::steady_clock::now();
    kill(child, SIGTERM);
    // The game restores the terminal on SIGTERM; read what it writes so it never blocks.
    char drain[4096];
    while (poll(&ready, 1, 2000) == 1 && read(terminal, drain, sizeof drain) > 0) {
    }
    waitpid(child, nullptr, 0);
    close(terminal);
    return came ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
}

void report(const std::string& program, bool mute, double goalMillis) {
    std::vector<double> times;
    for (int i = 0; i < kStarts; ++i) times.push_back(firstByteMillis(program, mute));
    std::sort(times.begin(), times.end());
    if (times.front() < 0) {
        std::printf("FAILED: %s wrote nothing to its terminal\n", program.c_str());
        std::exit(1);
    }
    std::printf("first byte on a pty, terminal, %s: median %.1f ms of %d (%.1f to %.1f), goal at "
                "most %.0f ms\n",
                mute ? "--mute" : "with sound (SDL's disk driver)", times[kStarts / 2], kStarts,
                times.front(), times.back(), goalMillis);
}

} // namespace

int main() {
    const std::string program = programBeside();
    report(program, true, 5);
    report(program, false, 8);
}
