// The intro's sweep as a slow display shows it: a device on a virtual clock whose every
// picture takes the given time to draw (a busy machine, a slow display), paced by the frame
// pacer of the window and the page. For each picture, how far the sweep it shows stands
// behind where the clock puts it, and how far it moved since the picture before; the goal is
// no crawl (never more behind than a frame and a picture's drawing) and no leap beyond that.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "career/game.h"
#include "console/clock_dice.h"
#include "console/display_kind.h"
#include "console/graphics.h"
#include "console/pauses.h"
#include "console/printing.h"
#include "console/screen.h"
#include "opening/intro.h"
#include "picture/frame_pacer.h"
#include "testing/headless_file_system.h"
#include "testing/headless_tone_output.h"
#include "testing/scripted_dice.h"

namespace {

constexpr std::int64_t kFrameMicros = kDisplayFrameMicros;
constexpr int kUpperLineY = 50; // the row the sweep's first pass draws

// How far the first pass has got in a picture: the lit pixels of its row.
int sweepShown(const Screen& screen) {
    int lit = 0;
    for (int x = 0; x < kPixelWidth; ++x) lit += pixelLit(screen.pixels, x, kUpperLineY);
    return lit;
}

class SlowDisplay : public Device {
  public:
    explicit SlowDisplay(std::int64_t drawMicros) : drawMicros_(drawMicros) {}

    struct Picture {
        std::int64_t micros;
        int shown;
    };
    std::vector<Picture> pictures;

    void present(const Screen& screen) override {
        if (screen.revision == revision_) return;
        revision_ = screen.revision;
        shown_ = screen;
        pacer_.changed = true;
    }
    bool runUntil(std::int64_t deadline, bool) override {
        for (;;) {
            if (frameDue(pacer_, shown_, now_)) {
                pictures.push_back({now_, sweepShown(shown_)});
                now_ += drawMicros_;
                frameDrawn(pacer_, visibleBlinkPhase(shown_, now_), now_);
            }
            if (deadline >= 0 && now_ >= deadline) return false;
            const std::int64_t due = nextFrameDue(pacer_, shown_, now_);
            now_ = due >= 0 && (deadline < 0 || due < deadline) ? due : deadline;
        }
    }
    std::string takeKey() override { return {}; }
    std::int64_t nowMicros() override { return now_; }
    void ringBell() override {}
    std::uint16_t equipmentWord() override { return kColourEquipmentWord; }
    bool canShowPixels() override { return true; }

  private:
    std::int64_t drawMicros_;
    std::int64_t now_ = 0;
    std::uint64_t revision_ = ~0ull;
    Screen shown_{};
    FramePacer pacer_{kFrameMicros};
};

void measure(std::int64_t drawMicros) {
    SlowDisplay display(drawMicros);
    HeadlessFileSystem files;
    HeadlessToneOutput tones(display);
    ClockDice dice(clockSeed(display));
    Game game(display, tones, files, dice);
    enterGraphicsMode(game.console);
    setPaletteColour(game.console, 1, 1);
    const std::int64_t start = display.nowMicros();
    introPause(game); // one pause of the sweep, both lines there and back twice
    int behind = 0, leap = 0, previous = 0;
    for (const SlowDisplay::Picture& picture : display.pictures) {
        const auto due = static_cast<int>((picture.micros - start) / kSweepStepMicros);
        if (due > kPixelWidth) break; // the first pass is over
        behind = std::max(behind, due - picture.shown);
        leap = std::max(leap, picture.shown - previous);
        previous = picture.shown;
    }
    const auto allowed = static_cast<int>((kFrameMicros + drawMicros) / kSweepStepMicros) + 1;
    std::printf("sweep on a display taking %5.1f ms a picture: %zu pictures, behind the clock "
                "at most %d steps, a leap of at most %d steps (goal: at most %d each)\n",
                drawMicros / 1000.0, display.pictures.size(), behind, leap, allowed);
}

} // namespace

int main() {
    for (const std::int64_t drawMicros : {100, 5'000, 20'000, 50'000}) measure(drawMicros);
}
