#pragma once
// The seam between the sound and the tone generator that drains the queue: the sound card
// or a silent generator on the real clock (editions/native), Web Audio (editions/web), or the
// headless one of the tests on a virtual clock (testing/headless_tone_output).

#include <cstdint>

#include "console/tone_queue.h"

struct ToneOutput {
    virtual ~ToneOutput() = default;

    // Appends an entry when the queue has room; false when it is full.
    virtual bool tryQueue(Tone tone) = 0;
    // Entries not yet finished (the sounding one included), and entries not yet begun.
    virtual int unfinished() = 0;
    virtual int waiting() = 0;
    // How long a producer that waits for the queue to move should sleep before it looks again.
    virtual std::int64_t recheckMicros() = 0;
    // Rings the bell as a short tone of the generator; false when that tone is not heard, so
    // the terminal's bell rings as well.
    virtual bool queueBell() = 0;
};

// The bell on the generator: a short high tone, then a short silence, so that bells rung one
// after the other stay apart instead of running into one long tone.
inline constexpr Tone kBellTone{880, 40};
inline constexpr Tone kBellGap{0, 20};

// Queues the bell's tone and its silence; false when the queue has no room for the tone.
inline bool queueBellTones(ToneOutput& output) {
    if (!output.tryQueue(kBellTone)) return false;
    output.tryQueue(kBellGap); // after beep's wait the queue is empty, so this fits as well
    return true;
}
