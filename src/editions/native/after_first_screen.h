#pragma once
// A device that passes everything on to another and, once the first screen has been shown,
// runs one action: the program opens the sound card there, after the player already sees
// the game.

#include <functional>

#include "console/device.h"

class AfterFirstScreen : public Device {
  public:
    AfterFirstScreen(Device& device, std::function<void()> action)
        : device_(device), action_(std::move(action)) {}

    void present(const Screen& screen) override;
    bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) override {
        return device_.runUntil(deadlineMicros, stopAtNewKey);
    }
    std::string takeKey() override { return device_.takeKey(); }
    std::int64_t nowMicros() override { return device_.nowMicros(); }
    void ringBell() override { device_.ringBell(); }
    std::uint16_t equipmentWord() override { return device_.equipmentWord(); }
    bool canShowPixels() override { return device_.canShowPixels(); }
    void lineEntryRunning(bool running) override { device_.lineEntryRunning(running); }

  private:
    Device& device_;
    std::function<void()> action_; // empty once it has run
};
