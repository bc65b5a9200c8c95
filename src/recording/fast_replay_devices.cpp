#include "recording/fast_replay_devices.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "console/display_kind.h"

bool VirtualClockDevice::runUntil(std::int64_t deadlineMicros, bool) {
    if (deadlineMicros < 0) throw std::logic_error("a replay waits for a key that never comes");
    now_ = std::max(now_, deadlineMicros);
    return false;
}

std::uint16_t VirtualClockDevice::equipmentWord() {
    return kColourEquipmentWord;
}

void VirtualClockTones::dropFinished() {
    const std::int64_t now = clock_.nowMicros();
    while (!queued_.empty() && queued_.front().end <= now) queued_.pop_front();
}

bool VirtualClockTones::tryQueue(Tone tone) {
    if (unfinished() >= ToneQueue::kCapacity) return false;
    const std::int64_t now = clock_.nowMicros();
    const std::int64_t start = queued_.empty() ? now : std::max(now, queued_.back().end);
    queued_.push_back({start, start + tone.units * kToneUnitMicros});
    return true;
}

int VirtualClockTones::unfinished() {
    dropFinished();
    return static_cast<int>(queued_.size());
}

int VirtualClockTones::waiting() {
    dropFinished();
    const std::int64_t now = clock_.nowMicros();
    return static_cast<int>(std::count_if(queued_.begin(), queued_.end(),
                                          [now](const Queued& q) { return q.start > now; }));
}

std::int64_t VirtualClockTones::recheckMicros() {
    // The queue changes only where an entry begins or ends: sleep exactly until the first.
    dropFinished();
    if (queued_.empty()) return 0;
    const std::int64_t now = clock_.nowMicros();
    const Queued& first = queued_.front();
    return (first.start > now ? first.start : first.end) - now;
}

bool MemoryFiles::create(const std::string& name) {
    if (mode_ != Mode::closed) return false;
    mode_ = Mode::writing;
    name_ = name;
    content_.clear();
    return true;
}

bool MemoryFiles::write(std::string_view text) {
    if (mode_ != Mode::writing) return false;
    content_ += text;
    return true;
}

bool MemoryFiles::open(const std::string& name) {
    if (mode_ != Mode::closed) return false;
    auto found = files_.find(name);
    if (found == files_.end()) {
        std::vector<std::string> names;
        for (const auto& [n, content] : files_) names.push_back(n);
        const std::optional<std::string> other = nameIgnoringCase(names, name);
        if (!other) return false;
        found = files_.find(*other);
    }
    mode_ = Mode::reading;
    content_ = found->second;
    return true;
}

std::optional<std::size_t> MemoryFiles::read(char* buffer, std::size_t size) {
    if (mode_ != Mode::reading) return std::nullopt;
    const std::size_t count = std::min(size, content_.size());
    std::memcpy(buffer, content_.data(), count);
    content_.erase(0, count);
    return count;
}

bool MemoryFiles::close() {
    if (mode_ == Mode::writing) files_[name_] = content_;
    mode_ = Mode::closed;
    content_.clear();
    return true;
}

std::optional<FileListing> MemoryFiles::list(std::string_view pattern) {
    FileListing listing{"/", {}, 1474560};
    for (const auto& [name, content] : files_)
        if (matchesPattern(name, pattern)) listing.entries.push_back({name, false});
    return listing;
}
