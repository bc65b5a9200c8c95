#pragma once
// The browser page as the game's device: draws each screen through the pixel renderer into
// the page's canvas, takes keys from the page's keyboard events, and waits on the browser's
// timers and events (the game's blocking waits become waits on events, so nothing runs
// while the game waits).

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "console/device.h"
#include "console/display_kind.h"
#include "console/screen.h"
#include "picture/pixel_renderer.h"

// What the device needs of the page.
struct WebPage {
    // Puts the frame on the canvas.
    std::function<void(const RgbaFrame&)> show;
    // Returns after the time in milliseconds (negative: no limit), or sooner at the next key
    // when asked to; meanwhile the browser runs its events, keys and sound included.
    std::function<void(double millis, bool forKey)> wait;
    // The browser's monotonic clock in microseconds.
    std::function<std::int64_t()> now;
};

class WebDevice : public Device {
  public:
    explicit WebDevice(WebPage page) : page_(std::move(page)) {}

    // A key from the page; wakes a wait for keys.
    void addKey(std::string key);
    // Draws what was presented last, if the canvas does not show it yet.
    void flush();
    // The screen presented last, as the page shows it.
    const Screen& shown() const { return shown_; }

    void present(const Screen& screen) override;
    std::string readKey(std::int64_t timeoutMicros) override;
    bool awaitNewKey(std::int64_t timeoutMicros) override;
    std::int64_t nowMicros() override;
    void sleepMicros(std::int64_t micros) override;
    std::uint64_t timeOfDaySeed() override;
    void ringBell() override {} // the bell sounds through the tone generator
    std::uint16_t equipmentWord() override { return kColourEquipmentWord; }
    // The page's canvas shows the graphics mode.
    bool canShowPixels() override { return true; }

  private:
    WebPage page_;
    enum class Wake { timeout, key };
    // Waits until the deadline (negative: none) or, when wanted, the next key, keeping the
    // blinking going meanwhile.
    Wake waitUntil(std::int64_t deadlineMicros, bool forKey);
    void draw(BlinkPhase phase);

    Screen shown_{};
    RgbaFrame frame_;
    BlinkPhase drawnPhase_{};
    std::uint64_t presentedRevision_ = ~0ull;
    std::int64_t lastDrawMicros_ = 0;
    bool dirty_ = true;
    std::deque<std::string> keys_;
    std::uint64_t keysArrived_ = 0;
};
