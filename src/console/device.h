#pragma once
// The first of the game's four seams (the device, the tone generator, the files, the dice):
// the screen, the keyboard and the clock. Each edition implements it once, the terminal
// (editions/terminal), the window (editions/window) and the web page (editions/web); the
// tests hand the game the headless twin (testing/headless_device).

#include <cstdint>
#include <string>

struct Screen;

// Thrown where the program must stop at once from deep inside a screen (Ctrl+C during a
// line entry, the terminal gone); the game loop turns it into the exit status.
struct ProgramInterrupted {
    int status;
};

struct Device {
    virtual ~Device() = default;

    // Shows the screen model (the device keeps what it showed last and sends only changes).
    virtual void present(const Screen& screen) = 0;

    // The next key typed (0, 1 or 2 characters, see console/keys.h). Waits at most
    // timeoutMicros (0: only looks, negative: waits as long as it takes) and returns the
    // empty text when none arrived. Keys are never lost or reordered.
    virtual std::string readKey(std::int64_t timeoutMicros) = 0;

    // Waits until a key arrives that was not already waiting, or until the time is up.
    // The key is not taken: it stays for the next readKey. True when one arrived.
    virtual bool awaitNewKey(std::int64_t timeoutMicros) = 0;

    // A monotonic clock in microseconds, and a wait on it that keys do not interrupt.
    virtual std::int64_t nowMicros() = 0;
    virtual void sleepMicros(std::int64_t micros) = 0;

    // The time of day, as the dice's seed material.
    virtual std::uint64_t timeOfDaySeed() = 0;

    // The console bell.
    virtual void ringBell() = 0;

    // The display adapter's equipment word: bits 4 and 5 both set mean monochrome.
    virtual std::uint16_t equipmentWord() = 0;

    // Whether the device can show the pixel surface of the graphics mode.
    virtual bool canShowPixels() { return false; }

    // Told while a line entry reads keys: there Ctrl+Z is a character of the line, while
    // elsewhere a terminal takes it as the key that suspends the program.
    virtual void lineEntryRunning(bool /*running*/) {}
};
