#pragma once
// The browser page as the game's device: draws each screen through the pixel renderer into
// the page's canvas, takes keys from the page's keyboard events, and waits on the browser's
// timers and events (the game's blocking waits become waits on events, so nothing runs
// while the game waits).

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "console/device.h"
#include "console/display_kind.h"
#include "console/key_queue.h"
#include "console/screen.h"
#include "picture/frame_pacer.h"
#include "picture/pixel_renderer.h"

// What the device needs of the page.
struct WebPage {
    // Puts the frame's rows top to bottom (the others as they were) on the canvas, which takes
    // the frame's width.
    std::function<void(const RgbaFrame&, int top, int bottom)> show;
    // Returns after the time in milliseconds (negative: no limit), or sooner at the next key
    // when asked to; meanwhile the browser runs its events, keys and sound included. Given a
    // frame time (on now's clock; negative: none), it waits instead for the first display
    // frame of that time or later and returns the frame's time; otherwise -1.
    std::function<std::int64_t(double millis, bool forKey, std::int64_t frameDueMicros)> wait;
    // The browser's monotonic clock in microseconds.
    std::function<std::int64_t()> now;
    // The text of the screen the canvas shows (screenText's 25 lines), for screen readers:
    // at the first frame and whenever a frame reads differently from the one before.
    std::function<void(const std::string& text)> showText;
    // Asks for the device's flush at the page's next display frame (requestAnimationFrame):
    // one picture a frame however often the screen changed, and none in a hidden tab.
    std::function<void()> frameWanted;
    // A line entry began (what it reads) or ended (none): the page's on-screen keyboard
    // serves only a typed line. Optional.
    std::function<void(LineEntryKind)> lineEntry = {};
};

class WebDevice : public Device {
  public:
    // The browser paces the pictures (frameWanted), so the pacer holds back none.
    explicit WebDevice(WebPage page) : page_(std::move(page)), pacer_{0} {}

    // A key from the page; wakes a wait for keys.
    void addKey(std::string key);
    // Whether the page can be seen: a hidden tab draws nothing, and is drawn whole when it is
    // shown again. The game's time goes on either way.
    void setPageShown(bool shown);
    // The player's choice of the text mode's cells on the page; the canvas is drawn anew, at
    // the width of the frame.
    void setTextCells(TextCells cells);
    // Draws what was presented last, if the canvas does not show it yet (at the page's display
    // frame, or at once).
    void flush();
    // The screen presented last, as the page shows it.
    const Screen& shown() const { return shown_; }

    void present(const Screen& screen) override;
    // A counted pause keeps its own length: the display's frames wake only the game's
    // animation, and a pause ended at the next frame after its time would grow by up to a
    // frame each time (the victory's flashes of 25 ms by a third).
    void pauseBegins(std::int64_t /*micros*/) override { presentedSinceWait_ = false; }
    // Waits on the page's events until the deadline or the next key, keeping the blinking
    // going meanwhile.
    bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) override;
    // While the tab is hidden: one wait for the deadline, a key or the tab being shown again.
    bool runWhileUnseen(std::int64_t deadlineMicros) override;
    std::string takeKey() override { return ::takeKey(keys_); }
    std::int64_t nowMicros() override;
    void ringBell() override {} // the bell sounds through the tone generator
    std::uint16_t equipmentWord() override { return kColourEquipmentWord; }
    // The page's canvas shows the graphics mode.
    bool canShowPixels() override { return true; }
    void lineEntryRunning(LineEntryKind kind) override {
        if (page_.lineEntry) page_.lineEntry(kind);
    }

  private:
    void draw(BlinkPhase phase);
    bool drawDue(std::int64_t now) const;

    WebPage page_;
    // The time of the display frame at which the last wait ended (-1: it ended otherwise).
    // Until the game's next wait its clock stands there, and what it presents goes on that
    // frame's picture.
    std::int64_t displayFrameMicros_ = -1;
    std::int64_t lastNowMicros_ = 0; // the clock never goes back
    // The game presented a change since its last wait: it animates.
    bool presentedSinceWait_ = false;
    Screen shown_{};
    Screen drawn_{}; // what the canvas shows
    bool wholeCanvas_ = true;
    bool pageShown_ = true;
    TextCells cells_ = TextCells::eightDots;
    RgbaFrame frame_;
    std::uint64_t presentedRevision_ = ~0ull;
    FramePacer pacer_;
    KeyQueue keys_;
};
