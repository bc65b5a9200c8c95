/*
 * Asks for a line, reads it key by key, converts it and starts again with the prompt until the
 * conversion refuses nothing. enterLine does this for texts and numbers alike; the two differ in
 * the conversion, the kind the device is told and the field handed back. Two guard objects span
 * all attempts and undo their settings even when an interrupt leaves by exception.
 */
#include "console/line_entry.h"

#include "console/console.h"
#include "console/exit_status.h"
#include "console/line_editor.h"
#include "console/line_entry_echo.h"
#include "console/number_rules.h"
#include "console/printing.h"
#include "console/sound.h"
#include "console/text_rules.h"

namespace {

constexpr std::string_view kQuestionMark = "? ";
constexpr std::string_view kInterrupted = "*Unterbrochen*";

// The cursor shows the edit position for as long as an entry lasts, however it ends.
struct CursorShown {
    explicit CursorShown(Console& c) : console(c) { setCursor(true); }
    ~CursorShown() { setCursor(false); }
    // A copy's destructor would hide the cursor while the entry was still running.
    CursorShown(const CursorShown&) = delete;
    CursorShown& operator=(const CursorShown&) = delete;

    void setCursor(bool visible) {
        console.screen.cursorVisible = visible;
        console.screen.cursorTall = false;
        ++console.screen.revision;
    }
    Console& console;
};

std::string readLine(Console& console, Sound& sound) {
    LineEditor editor;
    // The echo starts at the cursor, so the prompt must be printed before this.
    LineEcho echo = beginEcho(console);
    for (;;) {
        showLine(console, echo, editor);
        // The cursor is tall in insert mode. Each attempt has a new editor in overwrite mode, so
        // this also lowers a cursor left tall by a refused line.
        if (console.screen.cursorTall != editor.insertMode) {
            console.screen.cursorTall = editor.insertMode;
            ++console.screen.revision;
        }
        presentScreen(console);
        switch (applyKey(editor, readKey(console.device, -1))) {
        case KeyEffect::enter:
            endEcho(console, echo, editor);
            return editor.line;
        case KeyEffect::bell:
            beepUnlessRinging(console, sound);
            break;
        case KeyEffect::interrupt:
            printText(console, kInterrupted);
            // The loop will not come round to present the screen again, so the message has to be
            // shown before the throw.
            presentScreen(console);
            throw ProgramInterrupted{kExitInterrupted};
        case KeyEffect::edited:
        case KeyEffect::ignored:
            break;
        }
    }
}

// The device knows that keys go into a line for as long as the entry lasts.
struct LineEntryRunning {
    LineEntryRunning(Device& d, LineEntryKind kind) : device(d) { device.lineEntryRunning(kind); }
    ~LineEntryRunning() { device.lineEntryRunning(LineEntryKind::none); }
    LineEntryRunning(const LineEntryRunning&) = delete;
    LineEntryRunning& operator=(const LineEntryRunning&) = delete;
    Device& device;
};

// Asks until a line converts; a refused line is answered below it and asked for again.
template <class Convert>
auto enterLine(Console& console, Sound& sound, std::string_view prompt, LineEntryKind kind,
               Convert convert) {
    CursorShown shown(console);
    // Destroyed before the cursor guard, so the device hears that the entry is over before the
    // cursor is hidden.
    LineEntryRunning running(console.device, kind);
    for (;;) {
        printText(console, prompt);
        printText(console, kQuestionMark);
        auto converted = convert(readLine(console, sound));
        if (converted.refusal == Refusal::none) return converted;
        newLine(console);
        // A plain refusal has no message of its own; without this test it would still cost an
        // extra line end.
        if (const std::string_view reason = reasonMessage(converted.refusal); !reason.empty()) {
            printText(console, reason);
            newLine(console);
        }
        printText(console, kCorrectTheEntry);
        newLine(console);
    }
}

} // namespace

std::string enterLineText(Console& console, Sound& sound, std::string_view prompt) {
    return enterLine(console, sound, prompt, LineEntryKind::text, convertTextLine).text;
}

float enterLineNumber(Console& console, Sound& sound, std::string_view prompt) {
    return enterLine(console, sound, prompt, LineEntryKind::number, convertNumberLine).value;
}
