#include "editions/web/web_tone_output.h"

#include <algorithm>
#include <utility>

#include "console/device.h"

namespace {

// A waiting producer looks again within these bounds: often enough to queue the siren's
// shortest tone while the one before it sounds.
constexpr std::int64_t kShortestRecheckMicros = 250;
constexpr std::int64_t kLongestRecheckMicros = 20'000;
// The generator's run on the clock is done in slices of this many samples.
constexpr int kClockSlice = 4096;
// After this long without a tone, Web Audio stops until the next one, so a page that waits
// costs no processor time.
constexpr int kIdleSecondsBeforeRest = 2;
// The next tone waits this long at most for Web Audio to start again; the clock takes over
// after that.
constexpr std::int64_t kLongestWakeMicros = 200'000;

} // namespace

WebToneOutput::WebToneOutput(Device& clock, int sampleRate, WebAudioControl control)
    : clock_(clock), control_(std::move(control)), wave_(sampleRate),
      clockStart_(clock.nowMicros()) {}

void WebToneOutput::restartClock(std::int64_t now) {
    clockStart_ = now;
    clockFrames_ = 0;
}

void WebToneOutput::wake() {
    if (playing_ || wakingSince_ >= 0) return;
    if (control_.wake()) wakingSince_ = clock_.nowMicros();
}

void WebToneOutput::runOnClock() {
    const std::int64_t now = clock_.nowMicros();
    if (playing_) return;
    if (wakingSince_ >= 0) {
        // Web Audio is starting: the queue waits for it, so no tone goes unheard.
        if (now - wakingSince_ < kLongestWakeMicros) return;
        wakingSince_ = -1;
        restartClock(now);
    }
    const int rate = wave_.sampleRate();
    // Counted in samples from the run's start, so no rounding adds up from call to call.
    std::int64_t due = (now - clockStart_) * rate / 1'000'000 - clockFrames_;
    samples_.resize(kClockSlice);
    while (due > 0) {
        const int frames = static_cast<int>(std::min<std::int64_t>(due, kClockSlice));
        const int busy = wave_.render(queue_, samples_.data(), frames);
        if (busy < frames) { // the queue ran dry: the generator idles from now on
            restartClock(now);
            return;
        }
        clockFrames_ += frames;
        due -= frames;
    }
}

bool WebToneOutput::tryQueue(Tone tone) {
    runOnClock();
    if (!queue_.tryPush(tone)) return false;
    wake();
    return true;
}

int WebToneOutput::unfinished() {
    runOnClock();
    return queue_.unfinished();
}

int WebToneOutput::waiting() {
    runOnClock();
    return queue_.waiting();
}

std::int64_t WebToneOutput::recheckMicros() {
    const int rate = wave_.sampleRate();
    std::int64_t next;
    if (playing_) {
        // The queue moves when Web Audio asks for samples next, about a buffer after the last.
        next = lastFill_ + std::int64_t{lastFillFrames_} * 1'000'000 / rate - clock_.nowMicros();
    } else {
        runOnClock();
        next = (wave_.entryEndFrame() - wave_.runFrames()) * 1'000'000 / rate;
    }
    return std::clamp(next, kShortestRecheckMicros, kLongestRecheckMicros);
}

const float* WebToneOutput::fill(int frames) {
    // Web Audio may ask before the page hears that it started.
    if (!playing_) setPlaying(true);
    lastFill_ = clock_.nowMicros();
    lastFillFrames_ = frames;
    samples_.resize(static_cast<std::size_t>(frames));
    output_.resize(static_cast<std::size_t>(frames));
    const int busy = wave_.render(queue_, samples_.data(), frames);
    framesPlayed_ += static_cast<std::uint64_t>(busy);
    idleFrames_ = busy > 0 ? 0 : idleFrames_ + frames;
    if (idleFrames_ >= std::int64_t{kIdleSecondsBeforeRest} * wave_.sampleRate() &&
        queue_.unfinished() == 0 && !resting_) {
        resting_ = true;
        control_.rest();
    }
    std::transform(samples_.begin(), samples_.end(), output_.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return output_.data();
}

void WebToneOutput::setPlaying(bool playing) {
    if (playing == playing_) return;
    if (playing) {
        runOnClock(); // the clock's share ends here, Web Audio goes on from it
        wakingSince_ = -1;
        resting_ = false;
        idleFrames_ = 0;
    }
    playing_ = playing;
    restartClock(clock_.nowMicros());
    // A tone queued while Web Audio was going to rest wakes it again.
    if (!playing && queue_.unfinished() > 0) wake();
}
