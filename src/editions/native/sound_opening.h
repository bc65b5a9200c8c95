#pragma once
// Chooses the tone generator for a run: the sound card, or a silent one on the real clock
// when there is no sound device or the player asked for silence; and the recording.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "console/tone_output.h"
#include "editions/native/wav_recorder.h"

struct AudioOptions {
    bool mute = false;                     // --mute
    std::optional<std::string> recordPath; // --record-sound FILE.wav
};

// The recording file cannot be written; main() prints why and ends with status 2.
struct AudioUnusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The generator is destroyed before the recording, which it feeds, and so completes it.
struct OpenedAudio {
    std::unique_ptr<WavRecorder> recorder;
    std::unique_ptr<ToneOutput> output;
    bool soundCard = false;
};

OpenedAudio openAudio(const AudioOptions& options);
