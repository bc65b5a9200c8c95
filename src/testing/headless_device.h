#pragma once
// The device for tests: a virtual clock that every wait advances at once, scripted keys,
// and full read access to what was shown.

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/device.h"
#include "console/display_kind.h"
#include "console/screen.h"
#include "console/screen_text.h"

// Thrown when the game waits for a key and the script has none left: a test never hangs.
struct HeadlessOutOfKeys : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class HeadlessDevice : public Device {
  public:
    // Keys that are waiting now, in order. Each character of text is one key.
    void typeText(std::string_view text);
    void typeKey(std::string key);
    // A key that arrives at the given time on the virtual clock.
    void typeKeyAt(std::int64_t micros, std::string key);
    // Called when the game waits for a key and none is scripted; it may add keys.
    std::function<void()> whenOutOfKeys;

    std::uint16_t equipment = kColourEquipmentWord;
    bool showsPixels = true; // false: the graphics mode cannot be entered
    int bells = 0;
    int presents = 0;
    // Frames in which row 25 showed something: a terminal of 24 rows would have to refuse them.
    int framesUsingRow25 = 0;
    std::size_t keysLeft() const { return keys_.size(); }
    // Nobody sees the picture from one time until another on the virtual clock, as while a
    // window is minimised; the waits of runWhileUnseen there are counted.
    void hideBetween(std::int64_t fromMicros, std::int64_t untilMicros);
    int unseenWaits = 0;

    void present(const Screen& screen) override;
    // The virtual clock jumps: to the next scripted key when one is awaited, else to the
    // deadline.
    bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) override;
    std::string takeKey() override;
    std::int64_t nowMicros() override { return now_; }
    void ringBell() override { ++bells; }
    std::uint16_t equipmentWord() override { return equipment; }
    bool canShowPixels() override { return showsPixels; }
    // The clock jumps to the deadline, the next scripted key or the time the picture is seen
    // again, whichever comes first.
    bool runWhileUnseen(std::int64_t deadlineMicros) override;

  private:
    struct ScriptedKey {
        std::int64_t due;
        std::string key;
    };
    bool refill();

    std::int64_t now_ = 0;
    std::int64_t hiddenFrom_ = 0;
    std::int64_t hiddenUntil_ = 0; // seen from the start
    std::deque<ScriptedKey> keys_;
    std::uint64_t lastRevision_ = ~0ull;
};
