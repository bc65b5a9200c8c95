// The SDL module's entry: its devices behind the table of the seam.

#include "editions/sdl_module/sdl_module.h"

#include "editions/sound_card/sdl_tone_output.h"
#include "editions/window/window_device.h"

namespace {

Device* openWindow(const WindowOptions& options, std::string& why) {
    try {
        return new WindowDevice(options);
    } catch (const DeviceUnusable& unusable) {
        why = unusable.what();
        return nullptr;
    }
}

void holdLastScreen(Device& window, const Screen& screen) {
    static_cast<WindowDevice&>(window).holdLastScreen(screen);
}

ToneOutput* openSoundCard(int& sampleRate) {
    std::unique_ptr<SdlToneOutput> card = SdlToneOutput::open();
    if (!card) return nullptr;
    sampleRate = card->sampleRate();
    return card.release();
}

void startSoundCard(ToneOutput& card, SampleSink sink) {
    static_cast<SdlToneOutput&>(card).start(sink);
}

constexpr SdlModule kModule{openWindow, holdLastScreen, openSoundCard, startSoundCard};

} // namespace

extern "C" __attribute__((visibility("default"))) const SdlModule* vortan_sdl_module() {
    return &kModule;
}
