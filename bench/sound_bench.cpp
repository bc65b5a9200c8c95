// The real tone generators: the silent one's timing over the siren, the CPU that playing a
// tune costs, and the time from playMusic to the first sample on the sound card. Uses the
// default sound device where there is one; SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
// measures SDL's own path without one.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

#include "career/tunes.h"
#include "console/console.h"
#include "console/sound.h"
#include "editions/native/silent_tone_output.h"
#include "editions/sound_card/sdl_tone_output.h"
#include "testing/real_clock_device.h"

namespace {

std::int64_t cpuMicros() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000LL + usage.ru_utime.tv_usec +
           usage.ru_stime.tv_usec;
}

void waitForSilence(RealClockDevice& device, ToneOutput& output) {
    while (output.unfinished() > 0) sleepMicros(device, 1000);
}

// The siren in the foreground, as the game plays it, and one silent entry after it that
// marks its end: how far each entry began from where its units put it.
void sirenTiming() {
    RealClockDevice device;
    Console console(device);
    std::vector<std::int64_t> begins; // read once the generator's thread has ended
    {
        SilentToneOutput output(false, nullptr, [&](std::int64_t at) { begins.push_back(at); });
        Sound sound(output);
        sirenSweep(console, sound, Siren{2000, 550, 500});
        playTone(console, sound, 0, 1.0f);
        waitForSilence(device, output);
    }
    std::int64_t units = 0;
    std::int64_t worst = 0;
    int f = 2000;
    for (std::size_t i = 0; i < begins.size(); ++i, f -= 10) {
        const std::int64_t error = begins[i] - begins[0] - units * kToneUnitMicros;
        worst = std::max(worst, std::abs(error));
        if (f >= 550) units += std::lround(500.0f / static_cast<float>(f) * 22.0f);
    }
    const std::int64_t total = begins.back() - begins.front();
    std::printf("silent generator, siren of %zu tones: %.4f s (rules: %.4f s), total error "
                "%+.3f ms, worst entry %.3f ms late or early\n",
                begins.size() - 1, total / 1e6, units * kToneUnitMicros / 1e6,
                (total - units * kToneUnitMicros) / 1e3, worst / 1e3);
}

// CPU of the whole process, both threads, while the elected tune plays in the foreground.
void tuneCpu(const char* what, ToneOutput& output) {
    RealClockDevice device;
    Console console(device);
    Sound sound(output);
    const std::int64_t wall = device.nowMicros();
    const std::int64_t cpu = cpuMicros();
    playMusic(console, sound, tune::kElected);
    waitForSilence(device, output);
    const double seconds = (device.nowMicros() - wall) / 1e6;
    std::printf("%s: the elected tune (%.2f s) used %.2f %% of one core\n", what, seconds,
                100.0 * (cpuMicros() - cpu) / 1e6 / seconds);
}

// From playMusic to the callback that synthesised the tune's first sample, over 20 tries.
void firstSampleLatency(SdlToneOutput& output) {
    RealClockDevice device;
    Console console(device);
    Sound sound(output);
    std::vector<double> latencies;
    for (int i = 0; i < 20; ++i) {
        waitForSilence(device, output);
        sleepMicros(device, 7000 + 1000 * i % 11000); // land anywhere in the device's block
        const std::int64_t asked = device.nowMicros();
        playMusic(console, sound, "mbo3l64c");
        while (output.statistics().lastRunStartMicros < asked) sleepMicros(device, 100);
        latencies.push_back((output.statistics().lastRunStartMicros - asked) / 1e3);
    }
    std::sort(latencies.begin(), latencies.end());
    const double block = 1e3 * output.statistics().bufferFrames / output.sampleRate();
    std::printf("SDL, %d Hz, blocks of %d samples (%.1f ms): playMusic to first sample "
                "synthesised: median %.1f ms, worst %.1f ms; plus one block in the device: "
                "worst %.1f ms\n",
                output.sampleRate(), output.statistics().bufferFrames, block, latencies[10],
                latencies.back(), latencies.back() + block);
}

} // namespace

int main() {
    sirenTiming();
    {
        SilentToneOutput silent(false, nullptr);
        tuneCpu("silent generator", silent);
    }
    std::unique_ptr<SdlToneOutput> card = SdlToneOutput::open();
    if (!card) {
        std::printf("SDL: no sound device here; set SDL_AUDIODRIVER=disk "
                    "SDL_DISKAUDIOFILE=/dev/null to measure SDL's path\n");
        return 0;
    }
    card->start({});
    tuneCpu("SDL", *card);
    firstSampleLatency(*card);
    return 0;
}
