#pragma once
// The SDL module's window on the program's side of the seam: the window's close request,
// which the module reports rather than throws, becomes the program's own ProgramInterrupted
// here, so that the game loop ends the run as after Ctrl+C.

#include <memory>

#include "console/forwarding_device.h"
#include "editions/sdl_module/sdl_module.h"

class ModuleWindow : public ForwardingDevice {
  public:
    ModuleWindow(const SdlModule& module, std::unique_ptr<Device> window)
        : ForwardingDevice(*window), module_(module), window_(std::move(window)) {}

    bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) override;
    bool runWhileUnseen(std::int64_t deadlineMicros) override;

    // The module's own device, for the module's other functions.
    Device& inModule() { return *window_; }

  private:
    void throwIfClosed();

    const SdlModule& module_;
    std::unique_ptr<Device> window_;
};
