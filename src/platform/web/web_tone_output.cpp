#include "platform/web/web_tone_output.h"

#include <algorithm>
#include <emscripten.h>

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

WebToneOutput* thePageToneOutput = nullptr;

// Asks the page to start Web Audio again; false when it will not (the player muted it, or
// no gesture has allowed sound yet).
EM_JS(int, wakeAudio, (), { return Module.vortanWakeAudio() ? 1 : 0; });
EM_JS(void, restAudio, (), { Module.vortanRestAudio(); });

} // namespace

WebToneOutput* pageToneOutput() {
    return thePageToneOutput;
}

WebToneOutput::WebToneOutput(Device& clock, int sampleRate)
    : clock_(clock), wave_(sampleRate), clockMark_(clock.nowMicros()) {
    thePageToneOutput = this;
}

WebToneOutput::~WebToneOutput() {
    if (thePageToneOutput == this) thePageToneOutput = nullptr;
}

void WebToneOutput::wake() {
    if (playing_ || wakingSince_ >= 0) return;
    if (wakeAudio() != 0) wakingSince_ = clock_.nowMicros();
}

void WebToneOutput::runOnClock() {
    const std::int64_t now = clock_.nowMicros();
    if (playing_) return;
    if (wakingSince_ >= 0) {
        // Web Audio is starting: the queue waits for it, so no tone goes unheard.
        if (now - wakingSince_ < kLongestWakeMicros) return;
        wakingSince_ = -1;
        clockMark_ = now;
    }
    const int rate = wave_.sampleRate();
    std::int64_t due = (now - clockMark_) * rate / 1'000'000;
    samples_.resize(kClockSlice);
    while (due > 0) {
        const int frames = static_cast<int>(std::min<std::int64_t>(due, kClockSlice));
        const int busy = wave_.render(queue_, samples_.data(), frames);
        if (busy < frames) { // the queue ran dry: the generator idles from now on
            clockMark_ = now;
            return;
        }
        clockMark_ += std::int64_t{frames} * 1'000'000 / rate;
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
        restAudio();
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
    clockMark_ = clock_.nowMicros();
    // A tone queued while Web Audio was going to rest wakes it again.
    if (!playing && queue_.unfinished() > 0) wake();
}

extern "C" EMSCRIPTEN_KEEPALIVE const float* vortanAudioFill(int frames) {
    return thePageToneOutput != nullptr ? thePageToneOutput->fill(frames) : nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE void vortanAudioPlaying(int playing) {
    if (thePageToneOutput != nullptr) thePageToneOutput->setPlaying(playing != 0);
}
