#pragma once
// A device with only a real clock, to drive the sound's real generators without a terminal
// (tests and benchmarks): waits really wait, no keys ever arrive, nothing is shown.

#include <chrono>
#include <thread>

#include "console/device.h"
#include "console/display_kind.h"
#include "devices/posix_helpers.h"

struct RealClockDevice : Device {
    void present(const Screen&) override {}
    std::string readKey(std::int64_t timeoutMicros) override {
        sleepMicros(timeoutMicros);
        return {};
    }
    bool awaitNewKey(std::int64_t timeoutMicros) override {
        sleepMicros(timeoutMicros);
        return false;
    }
    std::int64_t nowMicros() override { return steadyMicros(); }
    void sleepMicros(std::int64_t micros) override {
        if (micros > 0) std::this_thread::sleep_for(std::chrono::microseconds(micros));
    }
    std::uint64_t timeOfDaySeed() override { return 0; }
    void ringBell() override { ++bells; }
    std::uint16_t equipmentWord() override { return kColourEquipmentWord; }
    int bells = 0;
};
