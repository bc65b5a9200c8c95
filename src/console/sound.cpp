#include "console/sound.h"

#include "console/console.h"

void beep(Console& console, Sound& /*sound*/) {
    presentScreen(console);
    console.device.ringBell();
}
