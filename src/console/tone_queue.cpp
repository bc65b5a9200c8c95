/*
 * Hands tones from one thread to another without a mutex: running counts modulo the capacity pick
 * the slots, and their differences tell how full the ring is.
 */
#include "console/tone_queue.h"

bool ToneQueue::tryPush(Tone tone) {
    const std::uint64_t pushed = pushed_.load(std::memory_order_relaxed);
    if (pushed - finished_.load(std::memory_order_acquire) >= kCapacity) return false;
    // The slot is filled before the release store raises the count, or the consumer could read a
    // tone not yet written. Count 40 lands in slot 2.
    slots_[pushed % kCapacity] = tone;
    pushed_.store(pushed + 1, std::memory_order_release);
    return true;
}

const Tone* ToneQueue::front() const {
    const std::uint64_t finished = finished_.load(std::memory_order_relaxed);
    if (pushed_.load(std::memory_order_acquire) == finished) return nullptr;
    return &slots_[finished % kCapacity];
}

void ToneQueue::markBegun() {
    const std::uint64_t finished = finished_.load(std::memory_order_relaxed);
    if (begun_.load(std::memory_order_relaxed) == finished)
        begun_.store(finished + 1, std::memory_order_release);
}

void ToneQueue::pop() {
    const std::uint64_t finished = finished_.load(std::memory_order_relaxed);
    // An entry popped without markBegun counts as begun too, so begun_ never falls behind
    // finished_.
    if (begun_.load(std::memory_order_relaxed) == finished)
        begun_.store(finished + 1, std::memory_order_release);
    finished_.store(finished + 1, std::memory_order_release);
}

int ToneQueue::unfinished() const {
    // Read before pushed_, which only grows, so the difference cannot turn negative when the other
    // side moves on between the loads.
    const std::uint64_t finished = finished_.load(std::memory_order_acquire);
    return static_cast<int>(pushed_.load(std::memory_order_acquire) - finished);
}

int ToneQueue::waiting() const {
    const std::uint64_t begun = begun_.load(std::memory_order_acquire);
    return static_cast<int>(pushed_.load(std::memory_order_acquire) - begun);
}
