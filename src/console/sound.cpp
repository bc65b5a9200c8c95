#include "console/sound.h"

#include <cmath>
#include <stdexcept>

#include "console/console.h"

namespace {

// One clock tick of 1/18.2 s in units of 2.5 ms.
constexpr float kUnitsPerTick = 22.0f;

// Sleeps on the device's clock until the condition holds; the device keeps the screen alive.
template <typename Condition> void waitFor(Console& console, ToneOutput& output, Condition done) {
    while (!done()) sleepMicros(console.device, output.recheckMicros());
}

// Queues the bell's tone and its silence; false when the queue has no room for the tone.
bool queueBellTones(ToneOutput& output) {
    if (!output.tryQueue(kBellTone)) return false;
    output.tryQueue(kBellGap); // after beep's wait the queue is empty, so this fits as well
    return true;
}

// The bell: its tone on the generator, which keeps the bell's time there, and the device's
// bell wherever that tone is not heard but the player did not mute the sound.
void soundTheBell(Console& console, ToneOutput& output) {
    const ToneHearing hearing = output.hearing();
    const bool toneQueued = hearing != ToneHearing::bellOnDevice && queueBellTones(output);
    const bool toneHeard = toneQueued && hearing == ToneHearing::heard;
    if (!toneHeard && hearing != ToneHearing::muted) console.device.ringBell();
}

void queueTone(Console& console, Sound& sound, Tone tone) {
    if (tone.units <= 0) return;
    waitFor(console, sound.output, [&] { return sound.output.tryQueue(tone); });
    sound.bellQueuedLast = false;
}

// A tune that breaks the notation is a fault of the program: loud where it is built for
// finding faults, and the rest of the tune left out where it is played.
void reportMusicFault([[maybe_unused]] const std::string& fault) {
#ifndef NDEBUG
    throw std::logic_error(fault);
#endif
}

} // namespace

void beep(Console& console, Sound& sound) {
    presentScreen(console);
    ToneOutput& output = sound.output;
    waitFor(console, output, [&] { return output.unfinished() == 0; });
    sound.bellQueuedLast = true;
    soundTheBell(console, output);
}

void beepUnlessRinging(Console& console, Sound& sound) {
    if (sound.bellQueuedLast && sound.output.unfinished() > 0) {
        presentScreen(console);
        return;
    }
    beep(console, sound);
}

void letBellRingOut(Console& console, Sound& sound) {
    if (!sound.bellQueuedLast) return;
    waitFor(console, sound.output, [&] { return sound.output.unfinished() == 0; });
}

void playMusic(Console& console, Sound& sound, std::string_view tune) {
    presentScreen(console);
    const MusicReading reading = readMusicString(tune, sound.music);
    if (!reading.fault.empty()) reportMusicFault(reading.fault);
    ToneOutput& output = sound.output;
    for (const Tone& tone : reading.tones) queueTone(console, sound, tone);
    if (sound.music.mode == MusicMode::foreground)
        waitFor(console, output, [&] { return output.waiting() == 0; });
}

void playTone(Console& console, Sound& sound, int hertz, float ticks) {
    presentScreen(console);
    ToneOutput& output = sound.output;
    if (sound.music.mode == MusicMode::foreground)
        waitFor(console, output, [&] { return output.waiting() == 0; });
    const float units = ticks * kUnitsPerTick;
    queueTone(console, sound, {std::max(0, hertz), static_cast<int>(std::lround(units))});
}

void sirenSweep(Console& console, Sound& sound, Siren siren) {
    for (int f = siren.startHz; f >= siren.endHz; f -= 10)
        playTone(console, sound, f, static_cast<float>(siren.k) / static_cast<float>(f));
}

void sleepOrKey(Console& console, float seconds) {
    presentScreen(console);
    awaitNewKey(console.device, static_cast<std::int64_t>(std::lround(seconds * 1e6f)));
}
