#include "editions/native/sound_opening.h"

#include "console/device.h"
#include "devices/square_wave.h"
#include "editions/native/sdl_module_loader.h"
#include "editions/native/silent_tone_output.h"

namespace {

void appendToRecording(void* recorder, const std::int16_t* samples, std::size_t count) {
    static_cast<WavRecorder*>(recorder)->append(samples, count);
}

} // namespace

OpenedAudio openAudio(const AudioOptions& options) {
    OpenedAudio audio;
    std::string why; // without the module the game is silent, as without a sound device
    const SdlModule* sdl = options.mute ? nullptr : loadSdlModule(why);
    int rate = kPreferredSampleRate;
    std::unique_ptr<ToneOutput> card(sdl != nullptr ? sdl->openSoundCard(rate) : nullptr);
    if (options.recordPath) {
        std::string error;
        audio.recorder = WavRecorder::create(*options.recordPath, rate, error);
        if (!audio.recorder) throw DeviceUnusable(error); // the recording cannot be written
    }
    if (card) {
        SampleSink sink;
        if (audio.recorder) sink = SampleSink{appendToRecording, audio.recorder.get()};
        sdl->startSoundCard(*card, sink);
        audio.output = std::move(card);
    } else {
        audio.output = std::make_unique<SilentToneOutput>(options.mute, audio.recorder.get());
    }
    return audio;
}
