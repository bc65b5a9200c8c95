#include "console/sound.h"

#include "console/console.h"

// A silent first version: the bell rings, tunes and tones take no time yet.

void beep(Console& console, Sound& /*sound*/) {
    presentScreen(console);
    console.device.ringBell();
}

void playMusic(Console& console, Sound&, std::string_view) {
    presentScreen(console);
}

void playTone(Console& console, Sound&, int, float) {
    presentScreen(console);
}

void sirenSweep(Console& console, Sound&, int, int, int) {
    presentScreen(console);
}

void sleepOrKey(Console& console, Sound&, float seconds) {
    presentScreen(console);
    console.device.awaitNewKey(static_cast<std::int64_t>(seconds * 1e6f));
}
