#pragma once
// The seam between the program and its SDL module, the shared object that holds the window
// and the sound card's generator. The program opens it with dlopen only when the window or
// the sound card is wanted, so that a game in the terminal maps no SDL at all. The module
// gives one table of plain functions; the devices come back as the game's own interfaces.
//
// The program and the module each link a C++ runtime of their own (CMakeLists.txt:
// vortan_static_cxx_runtime), the module's hidden inside it, so nothing may cross the seam
// that needs the two to be one: no exception leaves the module (a closed window comes back
// as closedStatus, and the program throws its own ProgramInterrupted), no type_info is
// compared across it, and each object is deleted by the side that made it, through its
// virtual destructor. Strings handed across are the same std::string of the same headers,
// allocated and freed through malloc, which both runtimes' operator new and delete use.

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
    // The status of the ProgramInterrupted that the window raised inside the module (its
    // close request) since it was opened, or -1 while there is none. The window's runUntil
    // and runWhileUnseen return at once once it is set.
    int (*closedStatus)(Device& window);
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
