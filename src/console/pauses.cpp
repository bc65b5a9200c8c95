/*
 * Presents the screen even for zero steps, then sleeps on the device's clock.
 */
#include "console/pauses.h"

#include "console/console.h"

void countPause(Console& console, int steps) {
    presentScreen(console);
    if (steps <= 0) return;
    console.device.pauseBegins(steps * kCountPauseStepMicros);
    sleepMicros(console.device, steps * kCountPauseStepMicros);
}
