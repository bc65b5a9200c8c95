#pragma once
// A device that passes everything on to another and keeps the transcript of the run: when the
// game looks for a key, waits for one, or holds a screen for a pause long enough to read it,
// the screen it showed last becomes an entry if its text has changed, and the entry goes out
// whole.

#include <functional>
#include <string_view>

#include "console/forwarding_device.h"
#include "devices/transcript.h"

// Where the entries go: each one is handed over whole, in one piece.
using TranscriptWrite = std::function<void(std::string_view entry)>;

class TranscriptDevice : public ForwardingDevice {
  public:
    TranscriptDevice(Device& device, TranscriptWrite write)
        : ForwardingDevice(device), write_(std::move(write)) {}

    void present(const Screen& screen) override;
    bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) override;
    std::string takeKey() override;
    void lineEntryRunning(LineEntryKind kind) override;
    void pauseBegins(std::int64_t micros) override;

    // Writes the entry that the screen shown last is due, if any: once the game has ended,
    // its last screen is in the transcript too.
    void writeDue();

  private:
    Transcript transcript_;
    const Screen* shown_ = nullptr; // the game's screen, which lives as long as the game
    TranscriptWrite write_;
};
