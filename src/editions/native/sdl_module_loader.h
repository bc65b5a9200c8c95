#pragma once
// Opens the SDL module (editions/sdl_module) on first need, once for the whole run.

#include <string>

#include "editions/sdl_module/sdl_module.h"

// The module's table; nullptr when the module is missing or cannot be loaded (SDL itself not
// installed, say), which means no window and a silent generator, and then in why the line
// that --window says.
const SdlModule* loadSdlModule(std::string& why);
