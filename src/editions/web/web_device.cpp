#include "editions/web/web_device.h"

#include <algorithm>

#include "console/screen_text.h"
#include "devices/posix_helpers.h"

namespace {

// A wait after a change of one to two of the game's display frames (the intro gathers its
// steps in them) ends at the page's display frame; shorter ones keep their own time.
constexpr std::int64_t kShortestFrameWaitMicros = kDisplayFrameMicros;
constexpr std::int64_t kLongestFrameWaitMicros = 2 * kDisplayFrameMicros;

} // namespace

void WebDevice::addKey(std::string key) {
    pushKey(keys_, std::move(key));
}

void WebDevice::setPageShown(bool shown) {
    if (shown && !pageShown_) {
        wholeCanvas_ = true;
        pacer_.changed = true;
    }
    pageShown_ = shown;
    if (shown) page_.frameWanted();
}

void WebDevice::setTextCells(TextCells cells) {
    if (cells == cells_) return;
    cells_ = cells;
    wholeCanvas_ = true;
    pacer_.changed = true;
}

// Only the rows that changed are drawn and put on the canvas: the intro's sweep changes two.
void WebDevice::draw(BlinkPhase phase) {
    const FrameRows rows =
        wholeCanvas_ ? kAllFrameRows : changedRows(drawn_, pacer_.drawnPhase, shown_, phase);
    renderRows(shown_, phase, rows, frame_, cells_);
    // The text goes along only when it changed: the intro's sweep draws pixels, not text.
    if (wholeCanvas_ || !sameText(drawn_, shown_)) page_.showText(screenText(shown_));
    drawn_ = shown_;
    wholeCanvas_ = false;
    // Each run of changed rows goes to the canvas by itself: the sweep's two lines are far
    // apart.
    for (const FrameRowRun& run : frameRowRuns(rows)) page_.show(frame_, run.top, run.end);
    frameDrawn(pacer_, phase, nowMicros());
}

bool WebDevice::drawDue(std::int64_t now) const {
    return pageShown_ && frameDue(pacer_, shown_, now);
}

void WebDevice::present(const Screen& screen) {
    // Every change bumps the revision, so an equal one is the same picture.
    if (screen.revision == presentedRevision_) return;
    shown_ = screen;
    presentedRevision_ = screen.revision;
    pacer_.changed = true;
    presentedSinceWait_ = true;
    // Within a display frame the picture is drawn before the game's next wait.
    if (pageShown_ && displayFrameMicros_ < 0) page_.frameWanted();
}

void WebDevice::flush() {
    const BlinkPhase phase = visibleBlinkPhase(shown_, nowMicros());
    if (pageShown_ && (pacer_.changed || phase != pacer_.drawnPhase)) draw(phase);
}

bool WebDevice::runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) {
    const std::uint64_t arrivedBefore = keys_.arrived;
    for (;;) {
        std::int64_t now = nowMicros();
        // A turn of what blinks, like every change, is drawn at the page's next display frame
        // (within one, before the wait).
        if (displayFrameMicros_ < 0 && drawDue(now)) page_.frameWanted();
        if (stopAtNewKey && keys_.arrived != arrivedBefore) return true;
        now = nowMicros();
        if (deadlineMicros >= 0 && now >= deadlineMicros) return false;
        // Wake for the deadline or the next turn of what blinks; a change waits for the
        // display frame it asked for, which the page draws while the game waits.
        std::int64_t wakeAt = deadlineMicros;
        if (const std::int64_t turn = pageShown_ ? nextVisibleBlinkTurn(shown_, now) : -1;
            turn >= 0)
            wakeAt = wakeAt < 0 ? turn : std::min(wakeAt, turn);
        // The timers run on the browser's clock, not on the frame's.
        const double millis =
            wakeAt < 0 ? -1.0 : std::max<double>(0, (wakeAt - page_.now()) / 1000.0);
        // A game that animates (presented, then sleeps a frame or two) wakes at the first
        // display frame of its time and runs the steps due at that frame's time: each picture
        // shows where the clock puts it, never two frames' steps at once.
        const bool atFrame = pageShown_ && presentedSinceWait_ && wakeAt >= 0 &&
                             wakeAt - now >= kShortestFrameWaitMicros &&
                             wakeAt - now <= kLongestFrameWaitMicros;
        presentedSinceWait_ = false;
        // What the game presented since the display frame began goes on its picture before
        // the page paints it.
        if (displayFrameMicros_ >= 0) flush();
        displayFrameMicros_ = page_.wait(millis, stopAtNewKey, atFrame ? wakeAt : -1);
    }
}

bool WebDevice::runWhileUnseen(std::int64_t deadlineMicros) {
    if (pageShown_) return false;
    displayFrameMicros_ = -1;
    const std::int64_t now = nowMicros();
    if (deadlineMicros < 0 || now < deadlineMicros)
        page_.wait(deadlineMicros < 0 ? -1.0 : (deadlineMicros - now) / 1000.0, true, -1);
    return true;
}

// Within a display frame's turn the clock stands at the frame's time, so the steps the game
// runs are those due at the picture it draws; elsewhere it is the browser's.
std::int64_t WebDevice::nowMicros() {
    const std::int64_t now = displayFrameMicros_ >= 0 ? displayFrameMicros_ : page_.now();
    lastNowMicros_ = std::max(lastNowMicros_, now);
    return lastNowMicros_;
}
