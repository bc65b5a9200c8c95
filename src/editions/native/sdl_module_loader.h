#pragma once
// Opens the SDL module (editions/sdl_module) and the ALSA module (editions/alsa_module) on
// first need, each once for the whole run.

#include <string>

#include "editions/alsa_module/alsa_module.h"
#include "editions/sdl_module/sdl_module.h"

// The module's table; nullptr when the module is missing or cannot be loaded (SDL itself not
// installed, say), which means no window and a silent generator, and then in why the line
// that --window says.
const SdlModule* loadSdlModule(std::string& why);

// The ALSA module's table, for the terminal's sound card; nullptr when it is missing or
// cannot be loaded, and then the sound goes through the SDL module.
const AlsaModule* loadAlsaModule();
