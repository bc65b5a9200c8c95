#pragma once
// Opens the SDL module (editions/sdl_module) on first need, once for the whole run.

#include <string>

#include "editions/sdl_module/sdl_module.h"

// The module's table; nullptr and the reason in why when the module is missing or cannot be
// loaded (SDL itself not installed, say), which means no window and a silent generator.
const SdlModule* loadSdlModule(std::string& why);
