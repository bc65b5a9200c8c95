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
    auto it = std::upper_bound(keys_.begin(), keys_.end(), micros,
                               [](std::int64_t t, const ScriptedKey& k) { return t < k.due; });
    keys_.insert(it, {micros, std::move(key)});
}

void HeadlessDevice::present(const Screen& screen) {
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

std::string HeadlessDevice::readKey(std::int64_t timeoutMicros) {
    if (timeoutMicros < 0 && !refill())
        throw HeadlessOutOfKeys("the game waits for a key and the script has none left");
    if (!keys_.empty() && (timeoutMicros < 0 || keys_.front().due <= now_ + timeoutMicros)) {
        now_ = std::max(now_, keys_.front().due);
        std::string key = std::move(keys_.front().key);
        keys_.pop_front();
        return key;
    }
    now_ += timeoutMicros;
    return {};
}

bool HeadlessDevice::awaitNewKey(std::int64_t timeoutMicros) {
    auto next = std::find_if(keys_.begin(), keys_.end(),
                             [this](const ScriptedKey& k) { return k.due > now_; });
    if (next != keys_.end() && (timeoutMicros < 0 || next->due <= now_ + timeoutMicros)) {
        now_ = next->due;
        return true;
    }
    if (timeoutMicros < 0)
        throw HeadlessOutOfKeys("the game waits for a new key and the script has none left");
    now_ += timeoutMicros;
    return false;
}

void HeadlessDevice::sleepMicros(std::int64_t micros) {
    now_ += std::max<std::int64_t>(0, micros);
}
