#include "editions/native/silent_tone_output.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "devices/posix_helpers.h"
#include "editions/native/wav_recorder.h"

namespace {

constexpr int kBlockFrames = 4800; // 100 ms per block handed to the recorder
// The generator knows when its entry ends, so a waiting producer sleeps until then; these
// bound the sleep should that time be stale.
constexpr std::int64_t kLongestRecheckMicros = 50000;
constexpr std::int64_t kShortestRecheckMicros = 100;

} // namespace

SilentToneOutput::SilentToneOutput(bool muted, WavRecorder* recorder, EntryBegun entryBegun)
    : muted_(muted), recorder_(recorder), entryBegun_(std::move(entryBegun)),
      thread_([this] { run(); }) {}

SilentToneOutput::~SilentToneOutput() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

bool SilentToneOutput::tryQueue(Tone tone) {
    if (!voice_.queue.tryPush(tone)) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_); // the generator may be about to sleep
    }
    wake_.notify_one();
    return true;
}

std::int64_t SilentToneOutput::recheckMicros() {
    const std::int64_t left = nextChangeMicros_.load(std::memory_order_relaxed) - steadyMicros();
    return std::clamp(left, kShortestRecheckMicros, kLongestRecheckMicros);
}

void SilentToneOutput::run() {
    const int rate = voice_.wave.sampleRate();
    std::vector<std::int16_t> block(kBlockFrames);
    const auto take = [this](const std::int16_t* samples, const VoiceBlock& held) {
        if (entryBegun_) {
            const std::int64_t now = steadyMicros();
            for (std::uint64_t i = 0; i < held.entriesBegun; ++i) entryBegun_(now);
        }
        if (recorder_ != nullptr) recorder_->append(samples, static_cast<std::size_t>(held.busy));
    };
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        wake_.wait(lock, [this] { return stop_ || voice_.queue.unfinished() > 0; });
        // A run of entries: its samples are due on the steady clock from its first one on.
        const std::int64_t runStart = steadyMicros();
        std::int64_t rendered = 0;
        while (!stop_) {
            // The sample that sounds now counts as rendered, so an entry begins on time.
            const std::int64_t due = framesDue(voice_, steadyMicros() - runStart) + 1;
            if (renderUntil(voice_, rendered, due, block, take)) break;
            // Sleep until the sounding entry ends.
            const std::int64_t end =
                runStart + (voice_.wave.entryEndFrame() * 1'000'000 + rate - 1) / rate;
            nextChangeMicros_.store(end, std::memory_order_relaxed);
            wake_.wait_until(lock,
                             std::chrono::steady_clock::time_point(std::chrono::microseconds(end)),
                             [this] { return stop_; });
        }
    }
}
