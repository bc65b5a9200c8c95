#pragma once
// Chooses the tone generator for a run: the sound card (in the terminal through the ALSA
// module, else and in the window through the SDL module), or a silent
// one on the real clock when there is no sound device or the player asked for silence; and
// the recording.

#include <memory>
#include <optional>
#include <string>

#include "console/tone_output.h"
#include "editions/native/wav_recorder.h"

struct AudioOptions {
    bool mute = false;                     // --mute
    std::optional<std::string> recordPath; // --record-sound FILE.wav
    bool inTerminal = false;               // the ALSA module first, which spares the terminal SDL
};

// The generator is destroyed before the recording, which it feeds, and so completes it.
struct OpenedAudio {
    std::unique_ptr<WavRecorder> recorder;
    std::unique_ptr<ToneOutput> output;
};

// Opens it now; a muted run without a recording loads no SDL at all.
OpenedAudio openAudio(const AudioOptions& options);
