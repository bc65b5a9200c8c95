/*
 * Feeds a game from recorded events instead of live input. ReplayingDevice and ReplayingDice share
 * one ReplayScript: takeKey and draw consume its next event, while the waits only look ahead to
 * find how long to sleep. To end a run early the script notes the cause and throws
 * ProgramInterrupted; verdict later weighs those notes and the exit status. Because the position
 * is shared, a key behind an unthrown die is not delivered.
 */
#include "recording/replay.h"

#include <algorithm>

#include "console/exit_status.h"
#include "console/keys.h"

namespace {

constexpr char kCtrlC = 3;

std::string dieText(int sides) {
    return "a die of " + std::to_string(sides) + " sides";
}

} // namespace

void ReplayScript::diverge(const std::string& why) {
    // The first reason is kept; a later call still throws but does not replace it.
    if (!divergence_) divergence_ = why;
    throw ProgramInterrupted{kReplayDiverged};
}

void ReplayScript::runOut() {
    if (recording_.endStatus) diverge("the game waits for a key after the recording's last event");
    ranOut_ = true;
    throw ProgramInterrupted{kExitPlayed};
}

void ReplayScript::stop() {
    stopped_ = true;
    throw ProgramInterrupted{kExitPlayed};
}

void ReplayScript::interrupt() {
    stopped_ = true;
    throw ProgramInterrupted{kExitInterrupted};
}

std::optional<std::string> ReplayScript::verdict(int status) const {
    // These three checks must come first: after a stop or a run-out, the leftover events or the
    // missing end status would be reported below as differences.
    if (divergence_) return divergence_;
    if (stopped_) return std::nullopt; // the player stopped it, or ended it with Ctrl+C
    if (ranOut_) return std::nullopt;
    if (next() != nullptr)
        return "the game ended with " + std::to_string(recording_.events.size() - position_) +
               " events of the recording left";
    if (!recording_.endStatus) return "the game ended where the recording goes on";
    if (*recording_.endStatus != status)
        return "the game ended with status " + std::to_string(status) + ", recorded " +
               std::to_string(*recording_.endStatus);
    return std::nullopt;
}

std::optional<std::int64_t> ReplayingDevice::arrivalAfter(std::int64_t micros) const {
    for (std::size_t i = 0;; ++i) {
        const RecordedEvent* event = script_.at(i);
        if (event == nullptr || event->kind != RecordedEvent::Kind::key) return std::nullopt;
        // Keys already due are passed over. With start_ at 0, keys at 100 and 250 and micros at
        // 100, the answer is 250.
        if (start_ + event->micros > micros) return start_ + event->micros;
    }
}

void ReplayingDevice::watchPlayer() {
    // Empties the device's waiting keys. Only a key that is exactly Escape or Ctrl+C has an
    // effect, and both leave the loop by throwing.
    for (std::string key = device_.takeKey(); !key.empty(); key = device_.takeKey()) {
        if (key == std::string(1, key::kEscape)) script_.stop();
        if (key == std::string(1, kCtrlC)) script_.interrupt();
    }
}

bool ReplayingDevice::runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) {
    const std::int64_t begin = device_.nowMicros();
    const std::optional<std::int64_t> arrival =
        stopAtNewKey ? arrivalAfter(begin) : std::optional<std::int64_t>();
    // Only a wait without a limit (negative deadline) can be hopeless; one with a deadline ends by
    // itself.
    if (stopAtNewKey && deadlineMicros < 0 && !arrival) {
        // Nothing recorded will ever arrive here.
        const RecordedEvent* event = script_.next();
        const bool keyWaiting = event != nullptr && event->kind == RecordedEvent::Kind::key;
        if (!keyWaiting) {
            // runOut does not return, so event is not null in the call below it.
            if (event == nullptr) script_.runOut();
            script_.diverge("the game waits for a key where the recording holds " +
                            dieText(event->sides));
        }
    }
    std::int64_t target = deadlineMicros;
    // The earlier of the two wins: a key at 300 with a deadline of 500 sleeps to 300, with a
    // deadline of 200 to 200.
    if (arrival) target = deadlineMicros < 0 ? *arrival : std::min(*arrival, deadlineMicros);
    for (;;) {
        // The device wakes for the player's keys too, which are looked at and dropped.
        device_.runUntil(target, true);
        watchPlayer();
        const std::int64_t now = device_.nowMicros();
        // Tested before the deadline, so a key due exactly then counts as arrived. A wake before
        // the target goes round again.
        if (arrival && *arrival <= now) return true;
        if (target >= 0 && now >= target) return false;
    }
}

bool ReplayingDevice::runWhileUnseen(std::int64_t deadlineMicros) {
    const std::optional<std::int64_t> arrival = arrivalAfter(device_.nowMicros());
    std::int64_t target = deadlineMicros;
    // The wrapped device knows nothing of recorded keys, so its wait is cut at the next one.
    if (arrival) target = deadlineMicros < 0 ? *arrival : std::min(*arrival, deadlineMicros);
    const bool waited = device_.runWhileUnseen(target);
    watchPlayer();
    return waited;
}

std::string ReplayingDevice::takeKey() {
    watchPlayer();
    const RecordedEvent* event = script_.next();
    // A key that is not yet due stays in the script, and the game sees none.
    if (event == nullptr || event->kind != RecordedEvent::Kind::key ||
        start_ + event->micros > device_.nowMicros())
        return {};
    std::string key = event->key;
    script_.advance();
    return key;
}

int ReplayingDice::draw(int sides) {
    const RecordedEvent* event = script_.next();
    // Neither runOut nor diverge returns, so below these checks the event is a die with the sides
    // asked for.
    if (event == nullptr) script_.runOut();
    if (event->kind == RecordedEvent::Kind::key)
        script_.diverge(dieText(sides) + " is thrown where the recording holds a key");
    if (event->sides != sides)
        script_.diverge(dieText(sides) + " is thrown where the recording holds " +
                        dieText(event->sides));
    const int result = event->result;
    script_.advance();
    return result;
}
