#pragma once
// The sound card opened on a thread of its own once the game has begun, so that loading SDL
// and finding a sound device delay no screen. Every call of the game first waits until the
// opening is done (at once when it is, as it is long before the first tone: the intro has
// none) and then goes to the one generator that was opened, the card or the silent one when
// there is none, which times every tone from its first on.

#include <memory>
#include <thread>

#include "console/tone_output.h"

class LateSoundCard : public ToneOutput {
  public:
    LateSoundCard() = default;
    ~LateSoundCard() override;
    LateSoundCard(const LateSoundCard&) = delete;
    LateSoundCard& operator=(const LateSoundCard&) = delete;

    // Starts the opening; again, it does nothing.
    void beginOpening();

    bool tryQueue(Tone tone) override { return opened().tryQueue(tone); }
    int unfinished() override { return opened().unfinished(); }
    int waiting() override { return opened().waiting(); }
    std::int64_t recheckMicros() override { return opened().recheckMicros(); }
    ToneHearing hearing() override { return opened().hearing(); }

  private:
    ToneOutput& opened();

    std::thread opening_;
    bool begun_ = false;
    bool joined_ = false;
    std::unique_ptr<ToneOutput> output_; // the opening thread's until it is joined
};
