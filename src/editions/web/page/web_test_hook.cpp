// Only the test build of the page has these: the browser test reads the screen the page
// shows as text, in the form of the golden screens, what the tone generator and its voice on
// Web Audio's audio thread did, and the wave that the voice must match.

#include <cstdio>
#include <emscripten.h>
#include <string>
#include <vector>

#include "console/screen_text.h"
#include "editions/web/page/web_audio_page.h"
#include "editions/web/page/web_page.h"

namespace {

std::string numberList(const std::vector<long long>& numbers) {
    std::string text = "[";
    for (const long long n : numbers) text += (text.size() > 1 ? "," : "") + std::to_string(n);
    return text + "]";
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* vortanScreenText() {
    static std::string text;
    WebDevice* device = pageDevice();
    text = device != nullptr ? screenText(device->shown()) : std::string();
    return text.c_str();
}

// The generator's statistics as a JSON object.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vortanToneStatistics() {
    static std::string text;
    const WebToneOutput* tones = pageToneOutput();
    const WebToneStatistics s = tones != nullptr ? tones->statistics() : WebToneStatistics{};
    text = "{\"tonesScheduled\":" + std::to_string(s.tonesScheduled) +
           ",\"framesScheduled\":" + std::to_string(s.framesScheduled) +
           ",\"framesPlayed\":" + std::to_string(s.framesPlayed) +
           ",\"gaps\":" + std::to_string(s.gaps) +
           ",\"longestGapFrames\":" + std::to_string(s.longestGapFrames) + "}";
    return text.c_str();
}

// The entries (hertz and units in pairs; hertz -1 leaves the queue empty for that many
// samples) as the sound card's generator synthesises them at this rate, and as the page's
// generator hands them to the audio thread, its clock starting at 0: a JSON object of the
// wave's samples, the tones handed over as [start, end, hertz], and the voice's level.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vortanSquareWave(int rate, const int* entries,
                                                             int count) {
    static std::string text;
    std::int64_t frame = 0;
    std::vector<long long> handedOver;
    WebToneOutput generator(
        *pageDevice(), rate,
        {[] { return false; }, [] {}, [&frame] { return frame; },
         [&handedOver](const ScheduledTone& tone) {
             handedOver.insert(handedOver.end(), {tone.start, tone.end, tone.hertz});
         },
         [] {}});
    generator.setPlaying(true);
    SquareVoice voice(rate);
    std::vector<std::int16_t> wave;
    const auto renderTo = [&](std::int64_t end) {
        const std::size_t from = wave.size();
        wave.resize(static_cast<std::size_t>(end));
        renderBlock(voice, wave.data() + from, static_cast<int>(wave.size() - from));
    };
    for (int i = 0; i + 1 < count; i += 2) {
        const Tone tone{entries[i], entries[i + 1]};
        if (tone.hertz >= 0) {
            generator.tryQueue(tone);
            voice.queue.tryPush(tone);
            continue;
        }
        frame = handedOver.empty() ? 0 : handedOver[handedOver.size() - 2];
        frame += tone.units;
        renderTo(frame);
        generator.unfinished(); // the run has ended there too
    }
    renderTo((handedOver.empty() ? frame : handedOver[handedOver.size() - 2]) + 1000);
    char level[32];
    std::snprintf(level, sizeof level, "%.17g", kPageVoiceLevel);
    text = std::string("{\"level\":") + level +
           ",\"wave\":" + numberList({wave.begin(), wave.end()}) +
           ",\"handedOver\":" + numberList(handedOver) + "}";
    return text.c_str();
}
