// The SDL module's entry: its devices behind the table of the seam.

#include "editions/sdl_module/sdl_module.h"

#include <memory>

#include "console/forwarding_device.h"

#include "editions/sound_card/sdl_tone_output.h"
#include "editions/window/window_device.h"

namespace {

// The window as the program sees it: the window's ProgramInterrupted stops here, inside the
// module's runtime, and the program learns of it from closedStatus.
class SealedWindow : public ForwardingDevice {
  public:
    // The base is initialised first, while window still holds the device; the move then changes
    // only the owner, so the base's reference stays good.
    explicit SealedWindow(std::unique_ptr<WindowDevice> window)
        : ForwardingDevice(*window), window_(std::move(window)) {}

    bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) override {
        return sealed([&] { return window_->runUntil(deadlineMicros, stopAtNewKey); });
    }
    bool runWhileUnseen(std::int64_t deadlineMicros) override {
        return sealed([&] { return window_->runWhileUnseen(deadlineMicros); });
    }

    WindowDevice& window() { return *window_; }
    int closedStatus = -1;

  private:
    // Once a status is set the window is not run again. A caller getting false reads closedStatus
    // to tell a close from an ordinary false.
    template <typename Run> bool sealed(Run run) {
        if (closedStatus >= 0) return false;
        try {
            return run();
        } catch (const ProgramInterrupted& interrupted) {
            closedStatus = interrupted.status;
            return false;
        }
    }

    std::unique_ptr<WindowDevice> window_;
};

Device* openWindow(const WindowOptions& options, std::string& why) {
    try {
        return new SealedWindow(std::make_unique<WindowDevice>(options));
    } catch (const DeviceUnusable& unusable) {
        // The reason leaves as text, since the exception itself may not cross the seam.
        why = unusable.what();
        return nullptr;
    }
}

int closedStatus(Device& window) {
    // The cast is unchecked: the device must be one that openWindow here returned.
    return static_cast<SealedWindow&>(window).closedStatus;
}

void holdLastScreen(Device& window, const Screen& screen) {
    static_cast<SealedWindow&>(window).window().holdLastScreen(screen);
}

ToneOutput* openSoundCard(int& sampleRate) {
    std::unique_ptr<SdlToneOutput> card = SdlToneOutput::open();
    if (!card) return nullptr;
    // The device may run at another rate than the one requested, and the caller needs the real one
    // for its recording. Without a card sampleRate is left as it was.
    sampleRate = card->sampleRate();
    return card.release();
}

void startSoundCard(ToneOutput& card, SampleSink sink) {
    static_cast<SdlToneOutput&>(card).start(sink);
}

// Filled by position, so the order must follow the fields of SdlModule.
constexpr SdlModule kModule{openWindow, closedStatus, holdLastScreen, openSoundCard,
                            startSoundCard};

} // namespace

// C linkage keeps the name unmangled, so that dlsym finds it by kSdlModuleEntry. The table is
// static, so the pointer holds as long as the module stays loaded.
extern "C" __attribute__((visibility("default"))) const SdlModule* vortan_sdl_module() {
    return &kModule;
}
