#pragma once
// A pixel display on a virtual clock, paced by the frame pacer as the window is: it draws at
// a present when a picture is due and in a wait until its deadline. Each picture takes the
// given time to draw, and every fourth wait wakes the given time late (a slow display, a busy
// machine). It keeps, for each picture, how far the intro sweep's first pass had got in it.
// The sweep's pacing test and its benchmark (bench/sweep_motion_bench.cpp) share it.

#include <cstdint>
#include <string>
#include <vector>

#include "console/device.h"
#include "console/display_kind.h"
#include "console/pixel_surface.h"
#include "console/screen.h"
#include "picture/frame_pacer.h"

class PacedDisplay : public Device {
  public:
    PacedDisplay(std::int64_t drawMicros, std::int64_t lateMicros)
        : drawMicros_(drawMicros), lateMicros_(lateMicros) {}

    struct Picture {
        std::int64_t drawnMicros; // when its drawing began
        std::int64_t shownMicros; // when it was on the display
        int shown;                // the lit pixels of the sweep's first row
    };
    std::vector<Picture> pictures;
    int lateWakes = 0;

    void present(const Screen& screen) override {
        if (screen.revision == revision_) return;
        revision_ = screen.revision;
        shown_ = screen;
        pacer_.changed = true;
        if (frameDue(pacer_, shown_, now_)) draw();
    }
    bool runUntil(std::int64_t deadline, bool) override {
        for (;;) {
            if (frameDueInWait(pacer_, shown_, now_, deadline)) draw();
            if (deadline >= 0 && now_ >= deadline) return false;
            const std::int64_t due = nextFrameDue(pacer_, shown_, now_);
            now_ = due >= 0 && (deadline < 0 || due < deadline) ? due : deadline;
            if (lateMicros_ > 0 && ++waits_ % 4 == 0) {
                now_ += lateMicros_;
                ++lateWakes;
            }
        }
    }
    std::string takeKey() override { return {}; }
    std::int64_t nowMicros() override { return now_; }
    void ringBell() override {}
    std::uint16_t equipmentWord() override { return kColourEquipmentWord; }
    bool canShowPixels() override { return true; }

  private:
    static constexpr int kSweepUpperRow = 50;

    void draw() {
        int lit = 0;
        for (int x = 0; x < kPixelWidth; ++x) lit += pixelLit(shown_.pixels, x, kSweepUpperRow);
        const std::int64_t drawn = now_;
        now_ += drawMicros_;
        pictures.push_back({drawn, now_, lit});
        frameDrawn(pacer_, visibleBlinkPhase(shown_, now_), now_);
    }

    std::int64_t drawMicros_;
    std::int64_t lateMicros_;
    std::int64_t now_ = 0;
    std::int64_t waits_ = 0;
    std::uint64_t revision_ = ~0ull;
    Screen shown_{};
    FramePacer pacer_{kDisplayFrameMicros};
};
