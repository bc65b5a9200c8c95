#pragma once
// The seam between the program and its ALSA module, the shared object that holds the sound
// card's generator on libasound alone: the terminal's sound, which then maps neither SDL nor
// the libraries SDL brings. As with the SDL module (editions/sdl_module/sdl_module.h), the
// module has a C++ runtime of its own: no exception crosses the seam, and the card is deleted
// through its virtual destructor, in the module.

#include "console/tone_output.h"
#include "devices/sample_sink.h"

struct AlsaModule {
    // ALSA's default device, opened, not yet playing, or nullptr when there is none; its
    // rate in sampleRate. The caller owns the generator.
    ToneOutput* (*openSoundCard)(int& sampleRate);
    // Starts feeding the card; the sink, when given, receives every generated sample.
    void (*startSoundCard)(ToneOutput& card, SampleSink sink);
};

// The one symbol the module exports, looked up by this name.
inline constexpr char kAlsaModuleEntry[] = "vortan_alsa_module";
using AlsaModuleEntry = const AlsaModule* (*)();
