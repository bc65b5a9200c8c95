#include "editions/web/page/web_audio_page.h"

#include <emscripten.h>

namespace {

WebToneOutput* thePageToneOutput = nullptr;

EM_JS(int, wakeAudio, (), { return Module.vortanWakeAudio() ? 1 : 0; });
EM_JS(void, restAudio, (), { Module.vortanRestAudio(); });

} // namespace

WebAudioControl pageAudioControl() {
    return {[] { return wakeAudio() != 0; }, [] { restAudio(); }};
}

void attachToPage(WebToneOutput* generator) {
    thePageToneOutput = generator;
}

WebToneOutput* pageToneOutput() {
    return thePageToneOutput;
}

// Web Audio asks for the next samples.
extern "C" EMSCRIPTEN_KEEPALIVE const float* vortanAudioFill(int frames) {
    return thePageToneOutput != nullptr ? thePageToneOutput->fill(frames) : nullptr;
}

// Web Audio started or stopped.
extern "C" EMSCRIPTEN_KEEPALIVE void vortanAudioPlaying(int playing) {
    if (thePageToneOutput != nullptr) thePageToneOutput->setPlaying(playing != 0);
}
