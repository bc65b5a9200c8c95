#pragma once
// A device that passes everything on to another and, once the first screen has been shown,
// runs one action: the program opens the sound card there, after the player already sees
// the game.

#include <functional>

#include "console/device.h"
#include "console/forwarding_device.h"

class AfterFirstScreen : public ForwardingDevice {
  public:
    AfterFirstScreen(Device& device, std::function<void()> action)
        : ForwardingDevice(device), action_(std::move(action)) {}

    void present(const Screen& screen) override;

  private:
    std::function<void()> action_; // empty once it has run
};
