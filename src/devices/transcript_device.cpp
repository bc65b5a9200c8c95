#include "devices/transcript_device.h"

namespace {

// A pause this long shows a screen to read that no key wait may follow (a verdict, an election,
// a refusal, the death): the shortest of them, the study's refusal, stands 0.5 s. The 0.25 s
// before a "preme RETURNum !" is shorter: its prompt follows at once, and the entry with it.
constexpr std::int64_t kReadablePauseMicros = 500'000;

} // namespace

void TranscriptDevice::present(const Screen& screen) {
    shown_ = &screen;
    device_.present(screen);
}

bool TranscriptDevice::runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) {
    // Written before the wait, so that a reader has the screen while the game waits.
    if (stopAtNewKey) writeDue();
    return device_.runUntil(deadlineMicros, stopAtNewKey);
}

std::string TranscriptDevice::takeKey() {
    // A key typed ahead is taken without a wait, but the player saw the screen all the same.
    writeDue();
    return device_.takeKey();
}

void TranscriptDevice::pauseBegins(std::int64_t micros) {
    if (micros >= kReadablePauseMicros) writeDue();
    device_.pauseBegins(micros);
}

void TranscriptDevice::lineEntryRunning(LineEntryKind kind) {
    transcribeTyping(transcript_, kind != LineEntryKind::none);
    device_.lineEntryRunning(kind);
}

void TranscriptDevice::writeDue() {
    if (shown_ == nullptr) return;
    const std::string entry = transcriptEntry(transcript_, *shown_);
    if (!entry.empty()) write_(entry);
}
