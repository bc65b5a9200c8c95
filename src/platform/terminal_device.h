#pragma once
// The real terminal, on ncursesw: presents the screen model, reads keys in raw mode, keeps
// the blinking going by itself, follows resizes, and restores the terminal on every way out.

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include "console/device.h"
#include "console/screen.h"
#include "platform/terminal_keys.h"

struct TerminalOptions {
    bool monochrome = false; // --mono, or NO_COLOR in the environment
};

// Why the terminal cannot be used; main() prints it and ends with status 2.
struct TerminalUnusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TerminalDevice : public Device {
  public:
    explicit TerminalDevice(const TerminalOptions& options);
    ~TerminalDevice() override;
    TerminalDevice(const TerminalDevice&) = delete;
    TerminalDevice& operator=(const TerminalDevice&) = delete;

    // Leaves the terminal as it was, and prints the last screen's text into it so that the
    // closing lines stay visible.
    void close(const Screen& lastScreen);

    void present(const Screen& screen) override;
    std::string readKey(std::int64_t timeoutMicros) override;
    bool awaitNewKey(std::int64_t timeoutMicros) override;
    std::int64_t nowMicros() override;
    void sleepMicros(std::int64_t micros) override;
    std::uint64_t timeOfDaySeed() override;
    void ringBell() override;
    std::uint16_t equipmentWord() override;
    bool canShowPixels() override;

  private:
    enum class Woken { timeout, input, lost };
    // Waits for input until the deadline, keeping the blink and resizes going.
    Woken waitUntil(std::int64_t deadlineMicros, bool wantInput);
    bool readInput(); // false when the terminal is gone
    void drawCell(int row, int column, const Cell& cell);
    void redrawAll();
    void placeCursor();
    void handleResize();
    bool blinkShown() const;

    KeyDecoder decoder_;
    std::deque<std::string> keys_;
    Screen shown_{};
    bool anyBlink_ = false;
    bool blinkPhaseShown_ = true;
    bool tooSmall_ = false;
    bool open_ = false;
    bool utf8_ = true;
    bool colours16_ = false;
    bool hasColours_ = false;
    bool monochrome_ = false;
    bool usesAlternateScreen_ = false;
    int escapeDelayMs_ = 0; // Escape counts at once unless the player set ESCDELAY
    std::uint64_t presentedRevision_ = ~0ull;
};
