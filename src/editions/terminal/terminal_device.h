#pragma once
// The real terminal, on ncursesw: presents the screen model, reads keys in raw mode, keeps
// the blinking going by itself, follows resizes, suspends on Ctrl+Z, and restores the
// terminal on every way out.

#include <cstdint>
#include <limits>
#include <string>

#include "console/device.h"
#include "console/key_queue.h"
#include "console/screen.h"
#include "editions/terminal/locale_charset.h"
#include "editions/terminal/terminal_colours.h"
#include "editions/terminal/terminal_input.h"

struct TerminalOptions {
    bool monochrome = false; // --mono, or NO_COLOR in the environment
    // --plain, for screen readers and braille displays: no pixels (the intro's lines would
    // be read as dots), no blinking, and the cursor left where the text to read begins.
    bool plain = false;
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
    // Reads the terminal until the deadline or the next key, each byte keeping the time it
    // came, and keeps the blink, resizes and suspensions going.
    bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) override;
    std::string takeKey() override;
    std::int64_t nowMicros() override;
    void ringBell() override;
    std::uint16_t equipmentWord() override;
    bool canShowPixels() override;
    void lineEntryRunning(LineEntryKind kind) override { lineEntry_ = kind != LineEntryKind::none; }

  private:
    // The steps of opening the terminal, in order.
    void readLocale();
    void checkTerminalType();
    void openWakePipe();
    void openScreen();
    void defineColours(bool monochrome);
    void installSignalHandlers();
    void silenceStderr();

    // One wait of at most until the time (-1: no limit), reading whatever the terminal
    // sends meanwhile and keeping the blink, resizes and suspensions going.
    void waitOnce(std::int64_t untilMicros);
    void readTerminal();
    void handleWakeUps();
    void suspend();
    void drawCell(int row, int column, const Cell& cell);
    void redrawAll();
    void placeCursor();
    void noteTextToRead(const Screen& screen);
    void giveBackCursorShape();
    void refreshSoon();
    void refreshNow();
    void handleResize();
    void showTooSmall();
    bool rowsMissing() const;
    bool blinkShown() const;

    TerminalInput input_;
    KeyQueue keys_; // the keys input_'s bytes have made
    bool inputLost_ = false;
    bool lineEntry_ = false;
    Screen shown_{};
    bool anyBlink_ = false;
    bool blinkPhaseShown_ = true;
    bool tooSmall_ = false;
    bool open_ = false;
    LocaleCharset charset_;
    bool braille_ = true;
    TerminalColours colours_;
    bool monochrome_ = false;
    bool plain_ = false;
    // With plain_: where the text to read begins, the topmost row whose text changed since
    // the game last looked for a key (the first change after it places it anew).
    int readRow_ = 1;
    int readColumn_ = 1;
    bool readPlaced_ = false; // placed since the game last looked for a key
    bool usesAlternateScreen_ = false;
    std::string blockCursor_; // the terminal's controls for the cursor's shape, if any
    std::string ownCursor_;
    bool cursorBlock_ = false;    // the block of the insert mode is shown
    bool refreshPending_ = false; // changes drawn that the terminal has not been sent yet
    std::int64_t lastRefreshMicros_ = std::numeric_limits<std::int64_t>::min() / 2;
    std::uint64_t presentedRevision_ = ~0ull;
};
