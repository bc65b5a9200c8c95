/*
 * Works out when each tone would sound, without making a sound. A tone gets its start time on
 * being queued, and the device's clock alone decides what has finished. Entries are never removed:
 * firstUnfinished_ moves past the finished ones before anything is counted.
 */
#include "testing/headless_tone_output.h"

#include <algorithm>
#include <limits>

#include "console/device.h"

void HeadlessToneOutput::dropFinished(std::int64_t now) {
    // Tones follow one another without overlap, so the search can stop at the first unfinished
    // one.
    while (firstUnfinished_ < sounded_.size() && endOf(sounded_[firstUnfinished_]) <= now)
        ++firstUnfinished_;
}

bool HeadlessToneOutput::tryQueue(Tone tone) {
    if (unfinished() >= ToneQueue::kCapacity) return false;
    const std::int64_t now = clock_.nowMicros();
    // If the last tone ends at 500, one queued at 300 starts at 500, one queued at 800 at once.
    const std::int64_t start = sounded_.empty() ? now : std::max(now, endOf(sounded_.back()));
    sounded_.push_back({tone, start});
    return true;
}

int HeadlessToneOutput::unfinished() {
    dropFinished(clock_.nowMicros());
    return static_cast<int>(sounded_.size() - firstUnfinished_);
}

int HeadlessToneOutput::waiting() {
    const std::int64_t now = clock_.nowMicros();
    dropFinished(now);
    return static_cast<int>(
        std::count_if(sounded_.begin() + firstUnfinished_, sounded_.end(),
                      [now](const SoundedTone& s) { return s.startMicros > now; }));
}

std::int64_t HeadlessToneOutput::recheckMicros() {
    // The queue changes only where an entry begins or ends: sleep exactly until the next one.
    const std::int64_t now = clock_.nowMicros();
    dropFinished(now);
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = firstUnfinished_; i < sounded_.size(); ++i) {
        const std::int64_t start = sounded_[i].startMicros;
        next = std::min(next, start > now ? start : endOf(sounded_[i]));
    }
    // Zero means that nothing is left to wait for.
    return next == std::numeric_limits<std::int64_t>::max() ? 0 : next - now;
}
