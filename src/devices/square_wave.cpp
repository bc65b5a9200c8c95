/*
 * Turns queued tones into samples. Each pass of the loop begins the front entry if none sounds,
 * then renders to its end or the block's, whichever comes first. An entry can span several calls,
 * so its progress is kept in the members, and it leaves the queue only after its last frame.
 */
#include "devices/square_wave.h"

#include <algorithm>

int SquareWave::render(ToneQueue& queue, std::int16_t* out, int frames) {
    int done = 0;
    while (done < frames) {
        if (!sounding_) {
            const Tone* next = queue.front();
            if (next == nullptr) {
                runUnits_ = 0;
                runFrames_ = 0;
                entryEnd_ = 0;
                std::fill(out + done, out + frames, std::int16_t{0});
                return done;
            }
            queue.markBegun();
            ++entriesBegun_;
            sounding_ = true;
            silent_ = next->hertz <= 0;
            step_ = silent_ ? 0 : next->hertz;
            runUnits_ += next->units;
            // At 44100 Hz a unit is 110.25 samples, so four entries of one unit end at frames 110,
            // 220, 330 and 441.
            entryEnd_ = runFramesOf(runUnits_, rate_);
        }
        const int n =
            static_cast<int>(std::min<std::int64_t>(frames - done, entryEnd_ - runFrames_));
        if (silent_) {
            std::fill(out + done, out + done + n, std::int16_t{0});
        } else {
            for (int i = 0; i < n; ++i) {
                // The phase counts from 0 up to rate_ and advances by the frequency: 1000 Hz at
                // 48000 gives 24 samples high, then 24 low.
                out[done + i] =
                    2 * phase_ < rate_ ? amplitude_ : static_cast<std::int16_t>(-amplitude_);
                phase_ += step_;
                if (phase_ >= rate_) phase_ -= rate_;
            }
        }
        done += n;
        runFrames_ += n;
        if (runFrames_ >= entryEnd_) {
            queue.pop();
            sounding_ = false;
        }
    }
    return done;
}
