#pragma once
// The console: the screen model, the current colours and the device it is shown on.

#include "console/device.h"
#include "console/screen.h"

struct Console {
    explicit Console(Device& d) : device(d) {}

    Device& device;
    Screen screen;
    int foreground = 7; // 0-31, 16-31 blinking
    int background = 0; // 0-15, 8-15 shown as 0-7
    bool colourDisplay = true;
};

// Shows the model on the device if it changed since it was last shown.
void presentScreen(Console& console);
