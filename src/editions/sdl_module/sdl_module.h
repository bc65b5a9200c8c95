#pragma once
// The seam between the program and its SDL module, the shared object that holds the window
// and the sound card's generator. The program opens it with dlopen only when the window or
// the sound card is wanted, so that a game in the terminal maps no SDL at all. The module
// gives one table of plain functions; the devices come back as the game's own interfaces.

#include <string>

#include "console/device.h"
#include "console/tone_output.h"
#include "devices/sample_sink.h"
#include "editions/window/window_options.h"

struct Screen;

struct SdlModule {
    // The window of --window; nullptr and the reason in why when it cannot be opened. The
    // caller owns the device.
    Device* (*openWindow)(const WindowOptions& options, std::string& why);
    // Shows the last screen until a key or the close (the window's holdLastScreen).
    void (*holdLastScreen)(Device& window, const Screen& screen);
    // The default sound device, opened and paused, or nullptr when there is none; its rate in
    // sampleRate. The caller owns the generator.
    ToneOutput* (*openSoundCard)(int& sampleRate);
    // Starts the card's callback; the sink, when given, receives every generated sample.
    void (*startSoundCard)(ToneOutput& card, SampleSink sink);
};

// The one symbol the module exports, looked up by this name.
inline constexpr char kSdlModuleEntry[] = "vortan_sdl_module";
using SdlModuleEntry = const SdlModule* (*)();
