/*
 * Plays scripted keys against a clock that moves only inside runUntil and runWhileUnseen, so waits
 * cost no real time. Those two choose the moment to jump to, and takeKey then hands out a key
 * whose time has come.
 */
#include "testing/headless_device.h"

#include <algorithm>

#include "console/visible_rows.h"

void HeadlessDevice::typeText(std::string_view text) {
    for (char c : text) keys_.push_back({now_, std::string(1, c)});
}

void HeadlessDevice::typeKey(std::string key) {
    keys_.push_back({now_, std::move(key)});
}

void HeadlessDevice::typeKeyAt(std::int64_t micros, std::string key) {
    // Finds the first key due later than the new one, so keys of equal time keep their scripted
    // order: with keys due at 5 and 9, another for 5 goes between them.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), micros,
                               [](std::int64_t t, const ScriptedKey& k) { return t < k.due; });
    keys_.insert(it, {micros, std::move(key)});
}

void HeadlessDevice::present(const Screen& screen) {
    // An unchanged revision is no new frame, so presents counts changes of the picture, not calls.
    if (screen.revision == lastRevision_) return;
    lastRevision_ = screen.revision;
    ++presents;
    if (rowHoldsVisibleText(screen, kScreenRows)) ++framesUsingRow25;
}

bool HeadlessDevice::refill() {
    if (!keys_.empty()) return true;
    if (whenOutOfKeys) whenOutOfKeys();
    return !keys_.empty();
}

bool HeadlessDevice::runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) {
    if (stopAtNewKey) {
        const auto arrivesLater = [this](const ScriptedKey& k) { return k.due > now_; };
        // Keys the script adds when it has run out arrive now.
        if (deadlineMicros < 0 && keys_.empty() && refill()) return true;
        // A key already due does not end this wait. At 100 with a deadline of 500, a key due at
        // 300 stops the clock there; one due at 700 leaves it to run to 500.
        const auto next = std::find_if(keys_.begin(), keys_.end(), arrivesLater);
        if (next != keys_.end() && (deadlineMicros < 0 || next->due <= deadlineMicros)) {
            now_ = next->due;
            return true;
        }
        if (deadlineMicros < 0)
            throw HeadlessOutOfKeys("the game waits for a key and the script has none left");
    }
    // A deadline already past must not turn the clock back.
    if (deadlineMicros >= 0) now_ = std::max(now_, deadlineMicros);
    return false;
}

std::string HeadlessDevice::takeKey() {
    // A scripted empty key is a key that means nothing to the game, as a device may read one:
    // it is passed over.
    while (!keys_.empty() && keys_.front().due <= now_) {
        std::string key = std::move(keys_.front().key);
        keys_.pop_front();
        if (!key.empty()) return key;
    }
    return {};
}

void HeadlessDevice::hideBetween(std::int64_t fromMicros, std::int64_t untilMicros) {
    hiddenFrom_ = fromMicros;
    hiddenUntil_ = untilMicros;
}

bool HeadlessDevice::runWhileUnseen(std::int64_t deadlineMicros) {
    // The end is exclusive: at hiddenUntil_ the picture is seen again, and equal times hide
    // nothing.
    if (now_ < hiddenFrom_ || now_ >= hiddenUntil_) return false;
    ++unseenWaits;
    // A negative deadline means none.
    std::int64_t wake = deadlineMicros < 0 ? hiddenUntil_ : std::min(deadlineMicros, hiddenUntil_);
    const auto arrivesLater = [this](const ScriptedKey& k) { return k.due > now_; };
    if (const auto next = std::find_if(keys_.begin(), keys_.end(), arrivesLater);
        next != keys_.end())
        wake = std::min(wake, next->due);
    now_ = std::max(now_, wake);
    return true;
}
