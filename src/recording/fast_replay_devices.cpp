/*
 * Replaces real waiting with arithmetic: the clock moves only when runUntil gets a later deadline,
 * and the tone queue holds start and end times on that clock. No timer removes finished tones; the
 * queries drop them first, so a wait followed by a query sees them gone.
 */
#include "recording/fast_replay_devices.h"

#include <algorithm>
#include <stdexcept>

#include "console/display_kind.h"

bool VirtualClockDevice::runUntil(std::int64_t deadlineMicros, bool) {
    // A negative deadline sets no limit, and with no key to come the wait could not end.
    if (deadlineMicros < 0) throw std::logic_error("a replay waits for a key that never comes");
    now_ = std::max(now_, deadlineMicros);
    return false;
}

std::uint16_t VirtualClockDevice::equipmentWord() {
    return kColourEquipmentWord;
}

void VirtualClockTones::dropFinished() {
    // Entries lie in time order, so checking the front is enough.
    const std::int64_t now = clock_.nowMicros();
    while (!queued_.empty() && queued_.front().end <= now) queued_.pop_front();
}

bool VirtualClockTones::tryQueue(Tone tone) {
    if (unfinished() >= ToneQueue::kCapacity) return false;
    const std::int64_t now = clock_.nowMicros();
    // Tones follow one another: with the last ending at 250 and now at 100, the new one starts at
    // 250.
    const std::int64_t start = queued_.empty() ? now : std::max(now, queued_.back().end);
    queued_.push_back({start, start + tone.units * kToneUnitMicros});
    return true;
}

int VirtualClockTones::unfinished() {
    dropFinished();
    return static_cast<int>(queued_.size());
}

int VirtualClockTones::waiting() {
    dropFinished();
    const std::int64_t now = clock_.nowMicros();
    return static_cast<int>(std::count_if(queued_.begin(), queued_.end(),
                                          [now](const Queued& q) { return q.start > now; }));
}

std::int64_t VirtualClockTones::recheckMicros() {
    // The queue changes only where an entry begins or ends: sleep exactly until the first.
    dropFinished();
    if (queued_.empty()) return 0;
    const std::int64_t now = clock_.nowMicros();
    const Queued& first = queued_.front();
    return (first.start > now ? first.start : first.end) - now;
}
