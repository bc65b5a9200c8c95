// The ALSA module's entry: the sound card behind the table of the seam.

#include "editions/alsa_module/alsa_module.h"

#include "editions/sound_card/alsa_tone_output.h"

namespace {

ToneOutput* openSoundCard(int& sampleRate) {
    std::unique_ptr<AlsaToneOutput> card = AlsaToneOutput::open();
    if (!card) return nullptr;
    sampleRate = card->sampleRate();
    return card.release();
}

void startSoundCard(ToneOutput& card, SampleSink sink) {
    static_cast<AlsaToneOutput&>(card).start(sink);
}

constexpr AlsaModule kModule{openSoundCard, startSoundCard};

} // namespace

extern "C" __attribute__((visibility("default"))) const AlsaModule* vortan_alsa_module() {
    return &kModule;
}
