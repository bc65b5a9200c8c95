#include "editions/web/web_device.h"

#include <algorithm>

#include "devices/posix_helpers.h"

namespace {

// While the screen changes quickly (the intro's sweep), the canvas is drawn at most this
// often; the last picture is always drawn before any longer wait.
constexpr std::int64_t kFrameMicros = 16'000;

} // namespace

void WebDevice::addKey(std::string key) {
    keys_.push_back(std::move(key));
    ++keysArrived_;
}

void WebDevice::draw(BlinkPhase phase) {
    renderFrame(shown_, phase, frame_);
    page_.show(frame_);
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
    const BlinkPhase phase = visibleBlinkPhase(shown_, nowMicros());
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
        // Wake for the deadline, the next turn of what blinks, or a picture not drawn yet.
        std::int64_t wakeAt = deadlineMicros;
        if (const std::int64_t turn = nextVisibleBlinkTurn(shown_, now); turn >= 0)
            wakeAt = wakeAt < 0 ? turn : std::min(wakeAt, turn);
        if (dirty_) {
            const std::int64_t drawAt = lastDrawMicros_ + kFrameMicros;
            wakeAt = wakeAt < 0 ? drawAt : std::min(wakeAt, drawAt);
        }
        const double millis = wakeAt < 0 ? -1.0 : std::max<double>(0, (wakeAt - now) / 1000.0);
        page_.wait(millis, forKey);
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
    return page_.now();
}

void WebDevice::sleepMicros(std::int64_t micros) {
    if (micros <= 0) return;
    waitUntil(nowMicros() + micros, false);
}

std::uint64_t WebDevice::timeOfDaySeed() {
    return timeOfDayNanos();
}
