// The memory a long run takes: the resident set after 10 thousand and after 10 million random
// keys on the headless devices, and after 10 thousand and 10 million entries through the
// silent tone generator (entries of no length, which it takes at once). Each run is a process
// of its own, so the figures do not mix.
//   build/memory_bench

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "editions/native/silent_tone_output.h"
#include "random_keys.h"

namespace {

// The resident set of this process in KiB, from /proc.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void randomKeys(std::uint64_t keys) {
    const random_keys::Report report = random_keys::play(20261220, keys);
    if (!report.failure.empty()) {
        std::printf("FAILED: %s\n", report.failure.c_str());
        std::exit(1);
    }
    std::printf("headless random keys: %llu keys, %d careers, resident %ld KiB\n",
                static_cast<unsigned long long>(report.keys), report.careers, residentKiB());
}

void silentEntries(long entries) {
    SilentToneOutput output(true, nullptr);
    for (long queued = 0; queued < entries;) {
        if (output.tryQueue({440, 0}))
            ++queued;
        else
            std::this_thread::yield();
    }
    while (output.unfinished() > 0) std::this_thread::yield();
    std::printf("silent generator: %ld entries, resident %ld KiB\n", entries, residentKiB());
}

// Runs the measurement in a child process and waits for it; false when it failed.
template <class Measure> bool inChild(Measure measure) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        measure();
        std::fflush(stdout);
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main() {
    bool ok = true;
    for (const std::uint64_t keys : {10'000ull, 10'000'000ull})
        ok = inChild([keys] { randomKeys(keys); }) && ok;
    for (const long entries : {10'000l, 10'000'000l})
        ok = inChild([entries] { silentEntries(entries); }) && ok;
    return ok ? 0 : 1;
}
