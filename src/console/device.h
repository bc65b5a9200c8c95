#pragma once
// The first of the game's four seams (the device, the tone generator, the files, the dice):
// the screen, the keyboard and the clock. Each edition implements it once, the terminal
// (editions/terminal), the window (editions/window) and the web page (editions/web); the
// tests hand the game the headless twin (testing/headless_device).

#include <cstdint>
#include <stdexcept>
#include <string>

struct Screen;

// Thrown where the program must stop at once from deep inside a screen (Ctrl+C during a
// line entry, the terminal gone); the game loop turns it into the exit status
// (console/exit_status.h).
struct ProgramInterrupted {
    int status;
};

// Why an edition cannot start on this machine (no terminal it can use, no display, a sound
// file it cannot write); the program prints it after "vortan: " and ends with
// kExitCannotStart.
struct DeviceUnusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The one form of "cannot open": what could not be opened, and why.
inline DeviceUnusable cannotOpen(const std::string& what, const std::string& why) {
    return DeviceUnusable("cannot open " + what + ": " + why);
}

// What a line entry reads: an edition with an on-screen keyboard offers the one that suits.
enum class LineEntryKind {
    none, // no line entry: keys are single keys
    text,
    number,
};

struct Device {
    virtual ~Device() = default;

    // Shows the screen model (the device keeps what it showed last and sends only changes).
    virtual void present(const Screen& screen) = 0;

    // Runs the edition's events (drawing what is due, blinking, reading what is typed) until
    // the deadline on nowMicros, or, when stopAtNewKey, until a key arrives that had not
    // arrived when the run began. A negative deadline has no limit; one that has passed only
    // looks at what is there. True when a new key arrived. The waits below are built on it.
    virtual bool runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) = 0;

    // Takes the oldest key that has arrived (0, 1 or 2 characters, see console/keys.h); the
    // empty text when none has. Keys are never lost or reordered.
    virtual std::string takeKey() = 0;

    // A monotonic clock in microseconds.
    virtual std::int64_t nowMicros() = 0;

    // The console bell.
    virtual void ringBell() = 0;

    // The display adapter's equipment word: bits 4 and 5 both set mean monochrome.
    virtual std::uint16_t equipmentWord() = 0;

    // Whether the device can show the pixel surface of the graphics mode (the intro's sweep
    // is skipped where it cannot).
    virtual bool canShowPixels() = 0;

    // While nobody can see the picture (a minimised or hidden window, a hidden tab), runs the
    // edition's events until the deadline, a key that had not arrived when it began, or the
    // picture being seen again, and returns true; false at once while the picture can be seen.
    // A screen that only animates waits so rather than stepping, then catches up with its
    // clock: the game's time is the same whether anyone looks or not.
    virtual bool runWhileUnseen(std::int64_t /*deadlineMicros*/) { return false; }

    // Told when a line entry begins to read keys (what it reads) and when it ends (none): there
    // Ctrl+Z is a character of the line, while elsewhere a terminal takes it as the key that
    // suspends the program, and the page opens its on-screen keyboard only then.
    virtual void lineEntryRunning(LineEntryKind /*kind*/) {}

    // Told when the game holds the screen for a counted pause of that many microseconds and
    // reads no key meanwhile: a transcript keeps a screen that stood long enough to be read.
    virtual void pauseBegins(std::int64_t /*micros*/) {}
};

// The waits of every screen, the same rules for every edition:
// The next key typed, waiting at most timeoutMicros (0: only looks, negative: as long as it
// takes); the empty text when none arrived.
std::string readKey(Device& device, std::int64_t timeoutMicros);
// Waits until a key arrives that was not already waiting (what is already typed counts as
// waiting, not as new), or until the time is up. The key is not taken: it stays for the
// next readKey. True when one arrived.
bool awaitNewKey(Device& device, std::int64_t timeoutMicros);
// Waits for the time, keys or not; the edition goes on with its events meanwhile.
void sleepMicros(Device& device, std::int64_t micros);
