/*
 * Turns the options of a run into one started tone generator and, when asked, a recording that it
 * feeds. A card is opened first, because its rate goes into the recording's header. Only then is
 * the card started, with the recorder as its sink. When no card comes back, or the run is muted,
 * the silent generator takes its place.
 */
#include "editions/native/sound_opening.h"

#include "console/device.h"
#include "devices/square_wave.h"
#include "editions/native/sdl_module_loader.h"
#include "editions/native/silent_tone_output.h"

namespace {

void appendToRecording(void* recorder, const std::int16_t* samples, std::size_t count) {
    static_cast<WavRecorder*>(recorder)->append(samples, count);
}

// The sound card and the function that starts it, from whichever module has one.
struct Card {
    std::unique_ptr<ToneOutput> output;
    void (*start)(ToneOutput& card, SampleSink sink) = nullptr;
};

// A null ALSA card falls through to the SDL module. The start function must come from the same
// module as the card.
Card openCard(bool inTerminal, int& rate) {
    if (inTerminal) {
        if (const AlsaModule* alsa = loadAlsaModule()) {
            std::unique_ptr<ToneOutput> card(alsa->openSoundCard(rate));
            if (card) return {std::move(card), alsa->startSoundCard};
        }
    }
    std::string why; // without the module the game is silent, as without a sound device
    if (const SdlModule* sdl = loadSdlModule(why)) {
        std::unique_ptr<ToneOutput> card(sdl->openSoundCard(rate));
        if (card) return {std::move(card), sdl->startSoundCard};
    }
    return {};
}

} // namespace

OpenedAudio openAudio(const AudioOptions& options) {
    OpenedAudio audio;
    int rate = kPreferredSampleRate;
    Card card = options.mute ? Card{} : openCard(options.inTerminal, rate);
    if (options.recordPath) {
        std::string error;
        audio.recorder = WavRecorder::create(*options.recordPath, rate, error);
        if (!audio.recorder) throw DeviceUnusable(error); // the recording cannot be written
    }
    if (card.output) {
        SampleSink sink;
        // The sink keeps the recorder's bare address, which stays good when audio is returned:
        // moving a unique_ptr leaves its object in place.
        if (audio.recorder) sink = SampleSink{appendToRecording, audio.recorder.get()};
        card.start(*card.output, sink);
        audio.output = std::move(card.output);
    } else {
        audio.output = std::make_unique<SilentToneOutput>(options.mute, audio.recorder.get());
    }
    return audio;
}
