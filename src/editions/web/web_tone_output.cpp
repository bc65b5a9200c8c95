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
    : clock_(clock), control_(std::move(control)), voice_(sampleRate),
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
    // Counted in samples from the run's start, so no rounding adds up from call to call.
    samples_.resize(kClockSlice);
    const auto nobodyListens = [](const std::int16_t*, const VoiceBlock&) {};
    if (renderUntil(voice_, clockFrames_, framesDue(voice_, now - clockStart_), samples_,
                    nobodyListens))
        restartClock(now); // the queue ran dry: the generator idles from now on
}

bool WebToneOutput::tryQueue(Tone tone) {
    runOnClock();
    if (!voice_.queue.tryPush(tone)) return false;
    wake();
    return true;
}

int WebToneOutput::unfinished() {
    runOnClock();
    return voice_.queue.unfinished();
}

int WebToneOutput::waiting() {
    runOnClock();
    return voice_.queue.waiting();
}

std::int64_t WebToneOutput::recheckMicros() {
    const int rate = voice_.wave.sampleRate();
    std::int64_t next;
    if (playing_) {
        // The queue moves when Web Audio asks for samples next, about a buffer after the last.
        next = lastFill_ + std::int64_t{lastFillFrames_} * 1'000'000 / rate - clock_.nowMicros();
    } else {
        runOnClock();
        next = (voice_.wave.entryEndFrame() - voice_.wave.runFrames()) * 1'000'000 / rate;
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
    const int busy = renderBlock(voice_, samples_.data(), frames).busy;
    framesPlayed_ += static_cast<std::uint64_t>(busy);
    idleFrames_ = busy > 0 ? 0 : idleFrames_ + frames;
    if (idleFrames_ >= std::int64_t{kIdleSecondsBeforeRest} * voice_.wave.sampleRate() &&
        voice_.queue.unfinished() == 0 && !resting_) {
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
    if (!playing && voice_.queue.unfinished() > 0) wake();
}
