#pragma once
// Playing a recording back: a device over the edition's own that delivers each recorded key
// at its recorded time (the player's keys are dropped, but Escape stops the replay and Ctrl+C
// ends it), and dice that give the recorded results. Both read one script, in order; where
// the game asks otherwise than the recording holds (a die where a key is, or the other way
// round, a die of other sides) the replay has diverged and the game is stopped.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "console/device.h"
#include "console/dice.h"
#include "console/forwarding_device.h"
#include "recording/recording_format.h"

// The status a diverged replay ends with.
inline constexpr int kReplayDiverged = 1;

class ReplayScript {
  public:
    explicit ReplayScript(Recording recording) : recording_(std::move(recording)) {}

    const RecordedEvent* next() const {
        return position_ < recording_.events.size() ? &recording_.events[position_] : nullptr;
    }
    const RecordedEvent* at(std::size_t ahead) const {
        return position_ + ahead < recording_.events.size() ? &recording_.events[position_ + ahead]
                                                            : nullptr;
    }
    void advance() { ++position_; }
    // Notes why and stops the game (ProgramInterrupted with kReplayDiverged).
    [[noreturn]] void diverge(const std::string& why);
    // The game waits for a key or throws a die beyond the last event: a recording cut by a signal
    // ends here as it ended; one that ended by itself has diverged.
    [[noreturn]] void runOut();
    // Stopped by the player's Escape.
    [[noreturn]] void stop();
    // The player's Ctrl+C: the program ends at once with its status, no divergence.
    [[noreturn]] void interrupt();

    // How the game's end, with its status, compares with the recording: none when it ended
    // as recorded, else why not.
    std::optional<std::string> verdict(int status) const;
    const std::optional<std::string>& divergence() const { return divergence_; }
    const Recording& recording() const { return recording_; }

  private:
    Recording recording_;
    std::size_t position_ = 0;
    std::optional<std::string> divergence_;
    bool stopped_ = false;
    bool ranOut_ = false;
};

class ReplayingDevice : public ForwardingDevice {
  public:
    // The device's time now is the recording's zero.
    ReplayingDevice(Device& device, ReplayScript& script)
        : ForwardingDevice(device), script_(script), start_(device.nowMicros()) {}

    bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) override;
    // A recorded key arrives at its time, whoever looks.
    bool runWhileUnseen(std::int64_t deadlineMicros) override;
    std::string takeKey() override;

  private:
    // The time of the first recorded key that arrives after the given time, among those the
    // game may take before its next die.
    std::optional<std::int64_t> arrivalAfter(std::int64_t micros) const;
    // Takes the player's keys: Escape stops the replay, Ctrl+C ends the program.
    void watchPlayer();

    ReplayScript& script_;
    std::int64_t start_;
};

class ReplayingDice : public Dice {
  public:
    explicit ReplayingDice(ReplayScript& script) : script_(script) {}
    int draw(int sides) override;

  private:
    ReplayScript& script_;
};
