#pragma once

// The sound card on SDL's "disk" driver, which writes every block the audio callback produced
// into a file of the test's own: what the card would have played, read back as samples.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "editions/sound_card/sdl_tone_output.h"

struct DiskAudio {
    std::string path;
    std::unique_ptr<SdlToneOutput> output; // empty when the driver did not open
};

inline DiskAudio openDiskAudio(const std::string& name) {
    DiskAudio audio{::testing::TempDir() + name + std::to_string(getpid()) + ".raw", nullptr};
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", audio.path.c_str(), 1);
    audio.output = SdlToneOutput::open();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    return audio;
}

// The samples a card wrote into a file of raw 16-bit samples, which then goes.
inline std::vector<std::int16_t> takeRawSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::remove(path.c_str());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Closes the card, so that its last block is in the file, and takes the file's samples.
inline std::vector<std::int16_t> playedSamples(DiskAudio& audio) {
    audio.output.reset();
    return takeRawSamples(audio.path);
}
