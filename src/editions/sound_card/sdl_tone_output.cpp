#include "editions/sound_card/sdl_tone_output.h"

#include <SDL.h>
#include <algorithm>

#include "devices/posix_helpers.h"
#include "editions/sound_card/card_recheck.h"

namespace {

// 512 samples, about 11 ms: shorter than the siren's shortest tone, which must be queued
// while the one before it sounds.
constexpr int kRequestedBufferFrames = 512;

extern "C" void audioCallback(void* user, Uint8* stream, int bytes) {
    static_cast<SdlToneOutput*>(user)->fill(reinterpret_cast<std::int16_t*>(stream),
                                            bytes / static_cast<int>(sizeof(std::int16_t)));
}

} // namespace

std::unique_ptr<SdlToneOutput> SdlToneOutput::open() {
    // Sound libraries may complain on the standard error while a device is looked for.
    QuietStandardError quiet;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // the terminal handles the signals
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    SDL_AudioSpec want{};
    want.freq = kPreferredSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kRequestedBufferFrames;
    want.callback = audioCallback;
    // The callback may run as soon as the device is open, so the object comes first.
    std::unique_ptr<SdlToneOutput> output(
        new SdlToneOutput(0, kPreferredSampleRate, kRequestedBufferFrames));
    want.userdata = output.get();
    SDL_AudioSpec have{};
    // The device opens paused; a rate of its own is fine, the formula fits any rate.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    output->device_ = device;
    output->bufferFrames_ = have.samples;
    output->voice_.wave = SquareWave(have.freq);
    return output;
}

void SdlToneOutput::start(SampleSink sink) {
    sink_ = sink; // the callback has not run yet: the device is still paused
    SDL_PauseAudioDevice(device_, 0);
}

SdlToneOutput::~SdlToneOutput() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::int64_t SdlToneOutput::recheckMicros() {
    return recheckAfterBlock(lastCallback_.load(std::memory_order_relaxed), bufferFrames_,
                             sampleRate());
}

void SdlToneOutput::fill(std::int16_t* samples, int frames) {
    const std::int64_t now = steadyMicros();
    lastCallback_.store(now, std::memory_order_relaxed);
    const VoiceBlock held = renderBlock(voice_, samples, frames);
    if (held.runBegan) lastRunStart_.store(now);
    if (sink_.append != nullptr)
        sink_.append(sink_.context, samples, static_cast<std::size_t>(held.busy));
}
