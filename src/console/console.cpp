/*
 * Hands the console's screen model to its device for showing.
 */
#include "console/console.h"

void presentScreen(Console& console) {
    console.device.present(console.screen);
}
