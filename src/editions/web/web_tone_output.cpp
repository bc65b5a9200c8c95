#include "editions/web/web_tone_output.h"

#include <algorithm>
#include <utility>

#include "console/device.h"

namespace {

// A waiting producer looks again within these bounds: often enough to queue the siren's
// shortest tone while the one before it sounds.
constexpr std::int64_t kShortestRecheckMicros = 250;
constexpr std::int64_t kLongestRecheckMicros = 20'000;
// The voice is run in slices of this many samples, which nobody hears: the audio thread
// synthesises its own.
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

void WebToneOutput::restartClock() {
    clockStart_ = playing_ ? control_.audioFrame() : clock_.nowMicros();
    rendered_ = 0;
}

void WebToneOutput::wake() {
    if (playing_ || wakingSince_ >= 0) return;
    if (control_.wake()) wakingSince_ = clock_.nowMicros();
}

void WebToneOutput::advance() {
    std::int64_t due = 0;
    if (playing_) {
        due = control_.audioFrame() - clockStart_;
    } else {
        const std::int64_t now = clock_.nowMicros();
        if (wakingSince_ >= 0) {
            // Web Audio is starting: the queue waits for it, so no tone goes unheard.
            if (now - wakingSince_ < kLongestWakeMicros) return;
            wakingSince_ = -1;
            restartClock();
        }
        due = framesDue(voice_, now - clockStart_);
    }
    // Counted in samples from the clock's start, so no rounding adds up from call to call.
    samples_.resize(kClockSlice);
    const auto nobodyListens = [](const std::int16_t*, const VoiceBlock&) {};
    const bool ranDry = renderUntil(voice_, rendered_, due, samples_, nobodyListens);
    while (unfinished_.size() > static_cast<std::size_t>(voice_.queue.unfinished()))
        unfinished_.pop_front();
    if (ranDry) {
        // The run ended: the voice idles from now on, and the next entry begins a new run.
        unitsInRun_ = 0;
        restartClock();
    }
}

void WebToneOutput::schedule(ScheduledTone tone) {
    ++statistics_.tonesScheduled;
    statistics_.framesScheduled += static_cast<std::uint64_t>(tone.end - tone.start);
    silentSince_ = std::max(silentSince_, tone.end);
    control_.schedule(tone);
}

void WebToneOutput::scheduleUnfinished() {
    const int rate = voice_.wave.sampleRate();
    // The units of the run's entries that have finished, then each unfinished one in turn;
    // the one that sounds goes on from the present.
    std::int64_t units = unitsInRun_;
    for (const Tone& tone : unfinished_) units -= tone.units;
    const std::int64_t now = clockStart_ + rendered_;
    for (const Tone& tone : unfinished_) {
        const std::int64_t start = runOrigin_ + runFramesOf(units, rate);
        units += tone.units;
        schedule({std::max(start, now), runOrigin_ + runFramesOf(units, rate), tone.hertz});
    }
}

bool WebToneOutput::tryQueue(Tone tone) {
    advance();
    if (!voice_.queue.tryPush(tone)) return false;
    unfinished_.push_back(tone);
    const std::int64_t unitsBefore = std::exchange(unitsInRun_, unitsInRun_ + tone.units);
    if (playing_) {
        // The entry ends the run so far, or begins a new one with the voice's next sample.
        if (unitsBefore == 0) runOrigin_ = clockStart_ + rendered_;
        const int rate = voice_.wave.sampleRate();
        schedule({runOrigin_ + runFramesOf(unitsBefore, rate),
                  runOrigin_ + runFramesOf(unitsInRun_, rate), tone.hertz});
    }
    wake();
    return true;
}

int WebToneOutput::unfinished() {
    advance();
    return voice_.queue.unfinished();
}

int WebToneOutput::waiting() {
    advance();
    return voice_.queue.waiting();
}

std::int64_t WebToneOutput::recheckMicros() {
    advance();
    // The queue moves when the sounding entry ends, on whichever clock runs the voice.
    const std::int64_t next = (voice_.wave.entryEndFrame() - voice_.wave.runFrames()) * 1'000'000 /
                              voice_.wave.sampleRate();
    return std::clamp(next, kShortestRecheckMicros, kLongestRecheckMicros);
}

void WebToneOutput::setPlaying(bool playing) {
    if (playing == playing_) return;
    advance(); // one clock's share ends here, the other goes on from it
    playing_ = playing;
    restartClock();
    if (playing) {
        wakingSince_ = -1;
        resting_ = false;
        silentSince_ = clockStart_;
        runOrigin_ = clockStart_ - voice_.wave.runFrames();
        scheduleUnfinished();
    } else {
        control_.forget();
        // A tone queued while Web Audio was going to rest wakes it again.
        if (voice_.queue.unfinished() > 0) wake();
    }
}

void WebToneOutput::audioReport(const WebAudioReport& report) {
    statistics_.framesPlayed = report.framesPlayed;
    statistics_.gaps = report.gaps;
    statistics_.longestGapFrames = report.longestGapFrames;
    if (!playing_ || resting_) return;
    advance();
    const std::int64_t idle = control_.audioFrame() - silentSince_;
    if (voice_.queue.unfinished() == 0 &&
        idle >= std::int64_t{kIdleSecondsBeforeRest} * voice_.wave.sampleRate()) {
        resting_ = true;
        control_.rest();
    }
}
