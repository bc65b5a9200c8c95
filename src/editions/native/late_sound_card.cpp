/*
 * Opens the sound on a second thread, started and joined at most once; the join is what lets the
 * caller read output_, so every use goes through opened().
 */
#include "editions/native/late_sound_card.h"

#include "editions/native/sound_opening.h"

LateSoundCard::~LateSoundCard() {
    // A std::thread destroyed while still joinable ends the program.
    if (begun_ && !joined_) opening_.join();
}

void LateSoundCard::beginOpening() {
    if (begun_) return;
    begun_ = true;
    // Without a recording the opened audio is the generator alone.
    opening_ = std::thread([this] {
        output_ = openAudio(AudioOptions{false, std::nullopt, true}).output;
    });
}

ToneOutput& LateSoundCard::opened() {
    if (!joined_) {
        beginOpening();
        opening_.join();
        joined_ = true;
    }
    return *output_;
}
