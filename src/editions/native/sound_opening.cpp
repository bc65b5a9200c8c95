#include "editions/native/sound_opening.h"

#include "console/device.h"
#include "devices/square_wave.h"
#include "editions/native/sdl_tone_output.h"
#include "editions/native/silent_tone_output.h"

OpenedAudio openAudio(const AudioOptions& options) {
    OpenedAudio audio;
    std::unique_ptr<SdlToneOutput> card = options.mute ? nullptr : SdlToneOutput::open();
    if (options.recordPath) {
        std::string error;
        const int rate = card ? card->sampleRate() : kPreferredSampleRate;
        audio.recorder = WavRecorder::create(*options.recordPath, rate, error);
        if (!audio.recorder) throw DeviceUnusable(error); // the recording cannot be written
    }
    if (card) {
        card->start(audio.recorder.get());
        audio.soundCard = true;
        audio.output = std::move(card);
    } else {
        audio.output = std::make_unique<SilentToneOutput>(options.mute, audio.recorder.get());
    }
    return audio;
}
