#pragma once
// A device that hands everything to another: the base of the devices that change one thing
// about an edition's device (record the keys it gives, give recorded keys instead, act once
// the first screen is shown), each overriding only that.

#include <cstdint>
#include <string>

#include "console/device.h"

class ForwardingDevice : public Device {
  public:
    explicit ForwardingDevice(Device& device) : device_(device) {}

    void present(const Screen& screen) override { device_.present(screen); }
    bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) override {
        return device_.runUntil(deadlineMicros, stopAtNewKey);
    }
    std::string takeKey() override { return device_.takeKey(); }
    std::int64_t nowMicros() override { return device_.nowMicros(); }
    void ringBell() override { device_.ringBell(); }
    std::uint16_t equipmentWord() override { return device_.equipmentWord(); }
    bool canShowPixels() override { return device_.canShowPixels(); }
    void lineEntryRunning(LineEntryKind kind) override { device_.lineEntryRunning(kind); }
    void pauseBegins(std::int64_t micros) override { device_.pauseBegins(micros); }
    bool runWhileUnseen(std::int64_t deadlineMicros) override {
        return device_.runWhileUnseen(deadlineMicros);
    }

  protected:
    Device& device_; // the device everything goes to
};
