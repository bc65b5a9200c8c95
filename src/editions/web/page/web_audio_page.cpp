/*
 * Carries calls both ways between the tone generator and the page's script: pageAudioControl wraps
 * the script's functions as callbacks, and the two exported functions pass the script's reports to
 * the attached generator, or drop them while none is attached.
 */
#include "editions/web/page/web_audio_page.h"

#include <emscripten.h>

namespace {

WebToneOutput* thePageToneOutput = nullptr;

EM_JS(int, wakeAudio, (), { return Module.vortanWakeAudio() ? 1 : 0; });
EM_JS(void, restAudio, (), { Module.vortanRestAudio(); });
// Frames and totals cross as doubles: JavaScript's numbers hold them exactly.
EM_JS(double, audioFrame, (), { return Module.vortanAudioFrame(); });
EM_JS(void, scheduleTone, (double start, double end, int hertz),
      { Module.vortanScheduleTone(start, end, hertz); });
EM_JS(void, forgetTones, (), { Module.vortanForgetTones(); });

} // namespace

WebAudioControl pageAudioControl() {
    // Matched to WebAudioControl's members by position, so the order here must follow its
    // declaration.
    return {[] { return wakeAudio() != 0; }, [] { restAudio(); },
            [] { return static_cast<std::int64_t>(audioFrame()); },
            [](const ScheduledTone& tone) {
                // Doubles are exact for whole numbers up to 2^53, at 48,000 frames a second more
                // than 5,000 years.
                scheduleTone(static_cast<double>(tone.start), static_cast<double>(tone.end),
                             tone.hertz);
            },
            [] { forgetTones(); }};
}

// Keeps only the pointer, so the generator must live as long as reports can come, or be replaced
// by null first.
void attachToPage(WebToneOutput* generator) {
    thePageToneOutput = generator;
}

WebToneOutput* pageToneOutput() {
    return thePageToneOutput;
}

// The voice's totals since the page began.
extern "C" EMSCRIPTEN_KEEPALIVE void vortanAudioReport(double framesPlayed, double gaps,
                                                       double longestGapFrames) {
    if (thePageToneOutput == nullptr) return;
    thePageToneOutput->audioReport({static_cast<std::uint64_t>(framesPlayed),
                                    static_cast<std::uint64_t>(gaps),
                                    static_cast<std::uint64_t>(longestGapFrames)});
}

// Web Audio started or stopped.
extern "C" EMSCRIPTEN_KEEPALIVE void vortanAudioPlaying(int playing) {
    if (thePageToneOutput != nullptr) thePageToneOutput->setPlaying(playing != 0);
}
