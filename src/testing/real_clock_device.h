#pragma once
// A device with only a real clock, to drive the sound's real generators without a terminal
// (tests and benchmarks): waits really wait, no keys ever arrive, nothing is shown.

#include <chrono>
#include <stdexcept>
#include <thread>

#include "console/device.h"
#include "console/display_kind.h"
#include "devices/posix_helpers.h"

struct RealClockDevice : Device {
    void present(const Screen&) override {}
    bool runUntil(std::int64_t deadlineMicros, bool /*stopAtNewKey*/) override {
        if (deadlineMicros < 0) throw std::logic_error("a wait for a key that never comes");
        const std::int64_t left = deadlineMicros - steadyMicros();
        if (left > 0) std::this_thread::sleep_for(std::chrono::microseconds(left));
        return false;
    }
    std::string takeKey() override { return {}; }
    std::int64_t nowMicros() override { return steadyMicros(); }
    void ringBell() override { ++bells; }
    std::uint16_t equipmentWord() override { return kColourEquipmentWord; }
    bool canShowPixels() override { return false; }
    int bells = 0;
};
