#pragma once
// The voice of every tone generator of the house: the game's tone queue and the square wave
// synthesised from it. A sound card's callback drains it a block at a time (renderBlock);
// where nothing plays it, the generator runs it on a clock instead (renderUntil), with the
// timing a sound card would give it.

#include <algorithm>
#include <cstdint>
#include <span>

#include "console/tone_queue.h"
#include "devices/square_wave.h"

struct SquareVoice {
    explicit SquareVoice(int sampleRate) : wave(sampleRate) {}

    ToneQueue queue;
    SquareWave wave;
};

// What one block of samples held.
struct VoiceBlock {
    // Samples that came from entries; fewer than the block's when the queue ran dry, which
    // ends the run.
    int busy = 0;
    bool runBegan = false;          // a run of entries began in this block
    std::uint64_t entriesBegun = 0; // entries that began in this block
};

VoiceBlock renderBlock(SquareVoice& voice, std::int16_t* out, int frames);

// How many samples of a run are due this long after the run began.
inline std::int64_t framesDue(const SquareVoice& voice, std::int64_t elapsedMicros) {
    return elapsedMicros * voice.wave.sampleRate() / 1'000'000;
}

// Runs the voice on a clock: renders the run from its sample `rendered` up to `due`, in
// blocks of at most the scratch block's size, and hands each block and what it held to take.
// True when the queue ran dry, which ends the run.
template <typename Take>
bool renderUntil(SquareVoice& voice, std::int64_t& rendered, std::int64_t due,
                 std::span<std::int16_t> block, Take take) {
    while (rendered < due) {
        const int frames = static_cast<int>(
            std::min<std::int64_t>(due - rendered, static_cast<std::int64_t>(block.size())));
        const VoiceBlock held = renderBlock(voice, block.data(), frames);
        take(block.data(), held);
        rendered += frames;
        if (held.busy < frames) return true;
    }
    return false;
}
