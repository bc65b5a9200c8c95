#pragma once
// The seam between the sound and the tone generator that drains the queue: the sound card
// or a silent generator on the real clock (editions/native), Web Audio (editions/web), or the
// headless one of the tests on a virtual clock (testing/headless_tone_output).

#include <cstdint>

#include "console/tone_queue.h"

// What the player hears of a generator's tones. The console's sound rings the bell by it
// (beep in console/sound.cpp), the one place that decides where the bell rings.
enum class ToneHearing {
    // The tones sound: the bell's tone is the bell.
    heard,
    // The tones keep their time in silence (no sound device, or no sound on the page yet):
    // the bell's tone keeps its time, and the device's bell rings for it.
    unheard,
    // The player asked for silence: the bell's tone keeps its time, and nothing rings.
    muted,
    // The tones only keep their time, and the bell is the device's alone, taking none (the
    // terminal of the headless twins).
    bellOnDevice,
};

struct ToneOutput {
    virtual ~ToneOutput() = default;

    // Appends an entry when the queue has room; false when it is full.
    virtual bool tryQueue(Tone tone) = 0;
    // Entries not yet finished (the sounding one included), and entries not yet begun.
    virtual int unfinished() = 0;
    virtual int waiting() = 0;
    // How long a producer that waits for the queue to move should sleep before it looks again.
    virtual std::int64_t recheckMicros() = 0;
    // Whether the tones are heard now (on the page it changes as Web Audio starts and stops).
    virtual ToneHearing hearing() = 0;
};

// The bell on the generator: a short high tone, then a short silence, so that bells rung one
// after the other stay apart instead of running into one long tone.
inline constexpr Tone kBellTone{880, 40};
inline constexpr Tone kBellGap{0, 20};
