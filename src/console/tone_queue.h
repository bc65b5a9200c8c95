#pragma once
// The notes and silences waiting to sound: a ring of 38 entries shared by one producer (the
// game) and one consumer (the tone generator, possibly on another thread).

#include <array>
#include <atomic>
#include <cstdint>

// One entry: a frequency in Hz (0 for silence) and a duration in units of 2.5 ms.
struct Tone {
    int hertz = 0;
    int units = 0;
    bool operator==(const Tone&) const = default;
};

inline constexpr std::int64_t kToneUnitMicros = 2500;
inline constexpr int kToneUnitsPerSecond = 400;

// The producer only pushes; the consumer marks the oldest entry begun when it starts to sound
// and pops it when it has finished. The entry that sounds keeps its place until then, so a
// full queue frees a place when its oldest entry has finished.
class ToneQueue {
  public:
    static constexpr int kCapacity = 38;

    // Producer: appends an entry; false (and nothing queued) when the queue is full.
    bool tryPush(Tone tone);

    // Consumer: the oldest entry, or nullptr when the queue is empty.
    const Tone* front() const;
    // Consumer: the oldest entry has begun to sound.
    void markBegun();
    // Consumer: the oldest entry has finished.
    void pop();

    // Either side: entries that have not finished (the sounding one included), and entries
    // that have not begun to sound.
    int unfinished() const;
    int waiting() const;

  private:
    // Three running counts that only grow; each side writes its own.
    std::atomic<std::uint64_t> pushed_{0};
    std::atomic<std::uint64_t> begun_{0};
    std::atomic<std::uint64_t> finished_{0};
    std::array<Tone, kCapacity> slots_{};
};
