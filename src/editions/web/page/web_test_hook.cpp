// Only the test build of the page has these: the browser test reads the screen the page
// shows as text, in the form of the golden screens, and how much sound Web Audio played.

#include <emscripten.h>
#include <string>

#include "console/screen_text.h"
#include "editions/web/page/web_audio_page.h"
#include "editions/web/page/web_page.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* vortanScreenText() {
    static std::string text;
    WebDevice* device = pageDevice();
    text = device != nullptr ? screenText(device->shown()) : std::string();
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE double vortanFramesPlayed() {
    const WebToneOutput* tones = pageToneOutput();
    return tones != nullptr ? static_cast<double>(tones->framesPlayed()) : 0;
}
