// Only the test build of the page has this: the browser test reads the screen the page
// shows as text, in the form of the golden screens.

#include <emscripten.h>
#include <string>

#include "platform/headless_device.h"
#include "platform/web/web_device.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* vortanScreenText() {
    static std::string text;
    WebDevice* device = pageDevice();
    text = device != nullptr ? screenText(device->shown()) : std::string();
    return text.c_str();
}
