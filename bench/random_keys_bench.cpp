// Headless: whole careers on millions of random keys, every key checked (see random_keys.h).
// Prints the keys per second and how the careers ended.
//   build/random_keys_bench [keys] [seed]

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "random_keys.h"

int main(int argc, char** argv) {
    const std::uint64_t keys = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 3'000'000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261220;
    const auto start = std::chrono::steady_clock::now();
    const random_keys::Report report = random_keys::play(seed, keys);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%llu random keys (seed %llu): %.2f s, %.0f keys/s\n",
                static_cast<unsigned long long>(report.keys), static_cast<unsigned long long>(seed),
                seconds, report.keys / seconds);
    std::printf("%d careers: %d quit, %d died, %d won\n", report.careers, report.quits,
                report.deaths, report.victories);
    if (!report.failure.empty()) {
        std::printf("FAILED: %s\n", report.failure.c_str());
        return 1;
    }
    return 0;
}
