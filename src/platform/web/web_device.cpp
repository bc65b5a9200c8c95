#include "platform/web/web_device.h"

#include <algorithm>
#include <chrono>
#include <emscripten.h>

#include "platform/web/web_keys.h"

namespace {

// While the screen changes quickly (the intro's sweep), the canvas is drawn at most this
// often; the last picture is always drawn before any longer wait.
constexpr std::int64_t kFrameMicros = 16'000;

WebDevice* thePageDevice = nullptr;

// Puts the frame on the page's canvas.
EM_JS(void, showFrame, (const std::uint8_t* rgba, int width, int height),
      { Module.vortanShowFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height); });

// Resolves after the time (negative: never), or at the next key when asked to.
EM_ASYNC_JS(int, waitForEvent, (double millis, int forKey),
            { return await Module.vortanWait(millis, forKey != 0); });

} // namespace

WebDevice* pageDevice() {
    return thePageDevice;
}

WebDevice::WebDevice() {
    thePageDevice = this;
}

WebDevice::~WebDevice() {
    if (thePageDevice == this) thePageDevice = nullptr;
}

void WebDevice::addKey(std::string key) {
    keys_.push_back(std::move(key));
    ++keysArrived_;
}

bool WebDevice::anythingBlinks() const {
    if (shown_.cursorVisible) return true;
    if (shown_.pixels.graphicsMode) return false; // the graphics mode shows no blinking
    return std::any_of(shown_.cells.begin(), shown_.cells.end(),
                       [](const Cell& cell) { return cell.blink; });
}

void WebDevice::draw(BlinkPhase phase) {
    renderFrame(shown_, phase, frame_);
    showFrame(frame_.bytes.data(), kFrameWidth, kFrameHeight);
    drawnPhase_ = phase;
    lastDrawMicros_ = nowMicros();
    dirty_ = false;
}

void WebDevice::present(const Screen& screen) {
    // Every change bumps the revision, so an equal one is the same picture.
    if (screen.revision == presentedRevision_) return;
    shown_ = screen;
    presentedRevision_ = screen.revision;
    dirty_ = true;
}

void WebDevice::flush() {
    const BlinkPhase phase = anythingBlinks() ? blinkPhaseAt(nowMicros()) : BlinkPhase{};
    if (dirty_ || phase != drawnPhase_) draw(phase);
}

WebDevice::Wake WebDevice::waitUntil(std::int64_t deadlineMicros, bool forKey) {
    const std::uint64_t arrivedBefore = keysArrived_;
    for (;;) {
        std::int64_t now = nowMicros();
        const bool quickly = deadlineMicros >= 0 && deadlineMicros - now < kFrameMicros;
        if (!quickly || now - lastDrawMicros_ >= kFrameMicros) flush();
        if (forKey && keysArrived_ != arrivedBefore) return Wake::key;
        now = nowMicros();
        if (deadlineMicros >= 0 && now >= deadlineMicros) return Wake::timeout;
        // Wake for the deadline, the next turn of the blink, or a picture not drawn yet.
        std::int64_t wakeAt = deadlineMicros;
        if (anythingBlinks()) {
            const std::int64_t turn = now + microsToNextBlinkTurn(now);
            wakeAt = wakeAt < 0 ? turn : std::min(wakeAt, turn);
        }
        if (dirty_) {
            const std::int64_t drawAt = lastDrawMicros_ + kFrameMicros;
            wakeAt = wakeAt < 0 ? drawAt : std::min(wakeAt, drawAt);
        }
        const double millis = wakeAt < 0 ? -1.0 : std::max<double>(0, (wakeAt - now) / 1000.0);
        waitForEvent(millis, forKey ? 1 : 0);
    }
}

std::string WebDevice::readKey(std::int64_t timeoutMicros) {
    if (keys_.empty() && timeoutMicros != 0) {
        const std::int64_t deadline = timeoutMicros < 0 ? -1 : nowMicros() + timeoutMicros;
        waitUntil(deadline, true);
    }
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

bool WebDevice::awaitNewKey(std::int64_t timeoutMicros) {
    const std::int64_t deadline = timeoutMicros < 0 ? -1 : nowMicros() + timeoutMicros;
    return waitUntil(deadline, true) == Wake::key;
}

std::int64_t WebDevice::nowMicros() {
    return static_cast<std::int64_t>(emscripten_get_now() * 1000.0);
}

void WebDevice::sleepMicros(std::int64_t micros) {
    if (micros <= 0) return;
    waitUntil(nowMicros() + micros, false);
}

std::uint64_t WebDevice::timeOfDaySeed() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count());
}

// A keydown event of the page; true when the game takes it, so the page keeps it from the
// browser.
extern "C" EMSCRIPTEN_KEEPALIVE int vortanKeyDown(const char* key, int ctrl, int alt, int shift,
                                                  int meta) {
    const WebKey result = translateBrowserKey({key, ctrl != 0, alt != 0, shift != 0, meta != 0});
    if (!result.gameKey.empty() && thePageDevice != nullptr) thePageDevice->addKey(result.gameKey);
    return result.taken ? 1 : 0;
}
