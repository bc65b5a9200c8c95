/*
 * Builds the timed waits for keys and for plain delays on the device's clock and runUntil, so its
 * events go on during a wait.
 */
#include "console/device.h"

#include <algorithm>

namespace {

std::int64_t deadlineAfter(Device& device, std::int64_t timeoutMicros) {
    return timeoutMicros < 0 ? -1 : device.nowMicros() + timeoutMicros;
}

} // namespace

std::string readKey(Device& device, std::int64_t timeoutMicros) {
    const std::int64_t deadline = deadlineAfter(device, timeoutMicros);
    device.runUntil(device.nowMicros(), false); // what has arrived by now
    for (;;) {
        // The key is taken before the clock is checked, so one that arrives right at the deadline
        // is still returned, and a timeout of 0 still looks once.
        std::string key = device.takeKey();
        if (!key.empty() || (deadline >= 0 && device.nowMicros() >= deadline)) return key;
        device.runUntil(deadline, true);
    }
}

bool awaitNewKey(Device& device, std::int64_t timeoutMicros) {
    device.runUntil(device.nowMicros(), false); // what is already typed counts as waiting
    return device.runUntil(deadlineAfter(device, timeoutMicros), true);
}

void sleepMicros(Device& device, std::int64_t micros) {
    const std::int64_t deadline = device.nowMicros() + std::max<std::int64_t>(0, micros);
    // Runs at least once, so even a zero wait lets the device handle its events.
    do device.runUntil(deadline, false);
    while (device.nowMicros() < deadline);
}
