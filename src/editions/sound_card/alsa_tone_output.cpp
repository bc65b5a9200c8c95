#include "editions/sound_card/alsa_tone_output.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <chrono>
#include <vector>

#include "devices/posix_helpers.h"
#include "editions/sound_card/card_recheck.h"

namespace {

// The card's buffer, about 43 ms: four periods of about 11 ms, each shorter than the siren's
// shortest tone, which must be queued while the one before it sounds.
constexpr unsigned kLatencyMicros = 42'667;

} // namespace

std::unique_ptr<AlsaToneOutput> AlsaToneOutput::open(const std::string& name) {
    // libasound reports a missing card on the standard error while the device is looked for.
    QuietStandardError quiet;
    snd_pcm_t* pcm = nullptr;
    // Opened without waiting, so that a card another program holds is no card rather than a
    // wait without end; the writes then block, which paces them.
    if (snd_pcm_open(&pcm, name.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    if (snd_pcm_nonblock(pcm, 0) < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    // Resampled by ALSA where the card has another rate, so the rate is always the game's.
    snd_pcm_uframes_t buffer = 0;
    snd_pcm_uframes_t period = 0;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                           kPreferredSampleRate, 1, kLatencyMicros) < 0 ||
        snd_pcm_get_params(pcm, &buffer, &period) < 0 || period == 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return std::unique_ptr<AlsaToneOutput>(new AlsaToneOutput(pcm, static_cast<int>(period)));
}

void AlsaToneOutput::start(SampleSink sink) {
    sink_ = sink;
    feeder_ = std::thread([this] { feed(); });
}

AlsaToneOutput::~AlsaToneOutput() {
    stopping_ = true;
    if (feeder_.joinable()) feeder_.join();
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
}

std::int64_t AlsaToneOutput::recheckMicros() {
    return recheckAfterBlock(lastBlock_.load(std::memory_order_relaxed), periodFrames_,
                             sampleRate());
}

// Writes a whole period; an underrun is recovered from and the rest written. False when the
// card is gone for good.
bool AlsaToneOutput::write(const std::int16_t* samples, int frames) {
    while (frames > 0) {
        snd_pcm_sframes_t written =
            snd_pcm_writei(pcm_, samples, static_cast<snd_pcm_uframes_t>(frames));
        if (written < 0) written = snd_pcm_recover(pcm_, static_cast<int>(written), 1);
        if (written < 0) return false;
        samples += written;
        frames -= static_cast<int>(written);
    }
    return true;
}

void AlsaToneOutput::feed() {
    std::vector<std::int16_t> block(static_cast<std::size_t>(periodFrames_));
    const std::int64_t periodMicros = std::int64_t{periodFrames_} * 1'000'000 / sampleRate();
    bool cardGone = false;
    while (!stopping_.load(std::memory_order_relaxed)) {
        lastBlock_.store(steadyMicros(), std::memory_order_relaxed);
        const VoiceBlock held = renderBlock(voice_, block.data(), periodFrames_);
        if (sink_.append != nullptr)
            sink_.append(sink_.context, block.data(), static_cast<std::size_t>(held.busy));
        if (!cardGone) cardGone = !write(block.data(), periodFrames_);
        // Without the card the queue still drains, on the real clock, so no wait for a tune
        // to end hangs the game.
        if (cardGone) std::this_thread::sleep_for(std::chrono::microseconds(periodMicros));
    }
}
