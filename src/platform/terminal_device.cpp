/*
 * Keeps in shown_ a copy of what the terminal displays, and has present() draw through ncurses the
 * cells that differ from it. Waiting happens in waitUntil(), whose single poll serves key bytes,
 * the blink and resizes; blinking and resizing therefore stand still while the caller neither
 * reads keys nor sleeps. Key bytes pass from readInput() through decoder_ into keys_, which
 * readKey() empties from the front. The signal handlers touch no curses state: the resize handler
 * writes a byte to a pipe that waitUntil() polls, and the fatal one uses the globals that the
 * constructor fills before installing it.
 */
#include "platform/terminal_device.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <curses.h>

#include "console/cp437.h"
#include "platform/posix_helpers.h"
#include "platform/terminfo.h"

namespace {

// The PC shows blinking cells on and off about 270 ms each.
constexpr std::int64_t kBlinkHalfPeriodMicros = 270'000;
constexpr const char* kTooSmall = "VORTAN needs a terminal of at least 80 x 25 characters.";

// PC colour numbers 0-7 (black, blue, green, cyan, red, magenta, brown, grey) in the
// ANSI order (black, red, green, yellow, blue, magenta, cyan, white).
constexpr short kAnsiOfPc[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// What the signal handlers need to put the terminal back; filled in before they are set.
termios gSavedTermios{};
// Stays false when standard input is not a terminal, so that the handler does not apply settings
// that were never read.
bool gTermiosSaved = false;
char gResetSequence[256] = {};
std::size_t gResetLength = 0;
// The window-change handler writes to end 1 and waitUntil() polls end 0, which turns a signal into
// an ordinary event of the loop.
int gWakePipe[2] = {-1, -1};
int gSavedStderr = -1; // the real stderr while the game silences it

// Runs from close(), from the destructor and from the terminate handler, so it forgets the
// descriptor at once: a later call must not use a number that may no longer be ours.
void restoreStderr() {
    restoreStandardError(gSavedStderr);
    gSavedStderr = -1;
}

// Keeps to tcsetattr and write, which a signal handler may call; endwin() is not among those,
// hence the reset bytes prepared beforehand.
void restoreTerminalFromSignal() {
    if (gTermiosSaved) tcsetattr(STDIN_FILENO, TCSANOW, &gSavedTermios);
    if (gResetLength > 0) {
        ssize_t ignored = write(STDOUT_FILENO, gResetSequence, gResetLength);
        (void)ignored;
    }
}

// Raising the signal again under its default action lets the process end with the status, and
// perhaps the core dump, that the signal normally gives.
extern "C" void onFatalSignal(int sig) {
    restoreTerminalFromSignal();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

extern "C" void onWindowChange(int) {
    // The write may change errno under the code that was interrupted, such as waitUntil() just
    // before it compares errno with EINTR.
    const int saved = errno;
    const char byte = 'w';
    ssize_t ignored = write(gWakePipe[1], &byte, 1);
    (void)ignored;
    errno = saved;
}

// The graphics mode shows every cell in the palette's foreground on black, unblinking.
Cell inGraphicsMode(Cell cell, int foreground) {
    cell.foreground = static_cast<std::uint8_t>(foreground);
    cell.background = 0;
    cell.blink = false;
    return cell;
}

// These three codes are blank in the PC character set, so pixels can take such a cell without
// hiding a letter.
bool holdsNoCharacter(std::uint8_t character) {
    return character == ' ' || character == 0 || character == 0xFF;
}

// Compares what affects every cell at once; the pixels themselves are compared cell by cell in
// present().
bool samePixelMode(const PixelSurface& a, const PixelSurface& b) {
    return a.graphicsMode == b.graphicsMode && a.foregroundColour == b.foregroundColour;
}

} // namespace

// The order matters. The locale comes before nl_langinfo() and ncurses, which both depend on it;
// the terminal's settings are saved before newterm() changes them; and the handlers come last,
// once their globals are filled.
TerminalDevice::TerminalDevice(const TerminalOptions& options) {
    std::setlocale(LC_ALL, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    decoder_.utf8 = utf8_;

    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0')
        throw TerminalUnusable(
            "TERM is not set; VORTAN needs a terminal that can place the cursor.");
    const TerminfoFacts facts = lookUpTerminal();
    if (!facts.known)
        throw TerminalUnusable(std::string("the terminal type '") + term + "' is unknown.");
    if (!facts.placesCursor)
        throw TerminalUnusable(std::string("the terminal type '") + term +
                               "' cannot place the cursor; VORTAN needs one that can.");
    usesAlternateScreen_ = facts.alternateScreen;
    // A longer sequence is cut to the 256 bytes of the buffer, because the handler cannot allocate
    // memory.
    gResetLength = std::min(facts.resetSequence.size(), sizeof gResetSequence);
    std::memcpy(gResetSequence, facts.resetSequence.data(), gResetLength);

    if (tcgetattr(STDIN_FILENO, &gSavedTermios) == 0) gTermiosSaved = true;
    if (pipe(gWakePipe) != 0) throw TerminalUnusable("cannot create a pipe.");

    // Escape arrives at once unless the player set a delay of their own.
    if (const char* delay = std::getenv("ESCDELAY")) escapeDelayMs_ = std::max(0, std::atoi(delay));
    // Unlike initscr(), newterm() returns null on failure instead of ending the process, so the
    // caller gets an exception to report.
    if (newterm(nullptr, stdout, stdin) == nullptr)
        throw TerminalUnusable(std::string("cannot open the terminal '") + term + "'.");
    open_ = true;
    raw(); // Ctrl+C, Ctrl+Z, Ctrl+\ and Ctrl+S arrive as keys
    noecho();
    nonl();
    typeahead(-1); // ncurses must never read the keys: they are ours
    curs_set(0);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);

    hasColours_ = has_colors();
    // This flag only decides what equipmentWord() reports; drawCell() goes by hasColours_ and
    // still uses colour pairs under the monochrome option.
    monochrome_ = options.monochrome || !hasColours_;
    if (hasColours_) {
        start_color();
        // Sixteen foregrounds on eight backgrounds need pairs 1 to 128, as 15 * 8 + 7 + 1 = 128,
        // and pair numbers stay below COLOR_PAIRS.
        colours16_ = COLORS >= 16 && COLOR_PAIRS > 128;
        for (int fg = 0; fg < (colours16_ ? 16 : 8); ++fg)
            for (int bg = 0; bg < 8; ++bg) {
                // a colour on itself is needed only for bold (light) letters on their dark
                // base colour; the last such pair may not fit an 8-colour terminal's 63
                if (!colours16_ && fg == bg && fg * 8 + bg + 1 >= COLOR_PAIRS) continue;
                // Light colours sit 8 above their dark ones in both numberings. PC colour 9 has
                // the base colour 1, blue, which is 4 in ANSI order, so it becomes 12; on black it
                // is pair 9 * 8 + 0 + 1 = 73.
                const short ansiFg = static_cast<short>(kAnsiOfPc[fg & 7] + (fg >= 8 ? 8 : 0));
                init_pair(static_cast<short>(fg * 8 + bg + 1), ansiFg, kAnsiOfPc[bg]);
            }
    }

    for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(sig, onFatalSignal);
    // Set after newterm(), since ncurses may install a handler of its own for this signal.
    std::signal(SIGWINCH, onWindowChange);
    // Libraries (the sound system's above all) may print to stderr at any time; on the
    // terminal that would scribble over the game's screen, so it is silenced while it runs.
    if (isatty(STDERR_FILENO)) gSavedStderr = silenceStandardError();
    // An uncaught exception may end the program without unwinding, so the destructor cannot be
    // relied on here. The message goes out after the screen is closed and stderr is back, or it
    // would be lost.
    std::set_terminate([] {
        if (!isendwin()) endwin();
        restoreStderr();
        std::fputs("vortan: fatal error\n", stderr);
        std::abort();
    });

    for (Cell& cell : shown_.cells) cell.character = 0; // forces the first full draw
    handleResize();
}

TerminalDevice::~TerminalDevice() {
    if (open_) endwin();
    restoreStderr();
}

// A second call does nothing, and the destructor then skips endwin() because open_ is false. The
// screen is presented before endwin() so that a terminal without an alternate screen keeps it in
// view; otherwise leaving the alternate screen hides it, and its text is printed again.
void TerminalDevice::close(const Screen& lastScreen) {
    if (!open_) return;
    present(lastScreen);
    endwin();
    restoreStderr();
    open_ = false;
    std::signal(SIGWINCH, SIG_DFL);
    if (!usesAlternateScreen_) return; // the last screen is still in view
    int lastRow = 0;
    std::string lines[kScreenRows];
    for (int row = 1; row <= kScreenRows; ++row) {
        std::string& line = lines[row - 1];
        int width = kScreenColumns;
        while (width > 0 && lastScreen.at(row, width).character == ' ') --width;
        for (int column = 1; column <= width; ++column) {
            const std::uint8_t c = lastScreen.at(row, column).character;
            if (utf8_)
                appendUtf8(line, cp437ToUnicode(c));
            else
                line += cp437ToAscii(c);
        }
        // Remembers the last row with text, so blank rows at the bottom are not printed while
        // those between lines of text are.
        if (width > 0) lastRow = row;
    }
    for (int row = 0; row < lastRow; ++row) std::printf("%s\n", lines[row].c_str());
    std::fflush(stdout);
}

// The phase comes from the clock alone, so all blinking cells agree: at 600,000 micros, 600,000 /
// 270,000 gives 2, which is even, and the cells show.
bool TerminalDevice::blinkShown() const {
    return (steadyMicros() / kBlinkHalfPeriodMicros) % 2 == 0;
}

// Takes rows and columns from 1. The pixels and the graphics mode come from shown_ and not from
// the argument, so callers must update shown_ first. It only changes the curses window; nothing
// appears until refresh().
void TerminalDevice::drawCell(int row, int column, const Cell& textCell) {
    const PixelSurface& pixels = shown_.pixels;
    const Cell cell =
        pixels.graphicsMode ? inGraphicsMode(textCell, pixels.foregroundColour) : textCell;
    int fg = cell.foreground;
    const int bg = cell.background & 7;
    std::uint8_t character = cell.character;
    if (cell.blink && !blinkPhaseShown_) character = ' ';
    attr_t attributes = A_NORMAL;
    short pair = 0;
    if (!hasColours_) {
        // Without colours, any background but black becomes reverse video and light letters become
        // bold. Dark letters that would match their background, 0 on black or 7 on a reversed
        // cell, are left blank as on the PC.
        if (bg != 0) attributes |= A_REVERSE;
        if (fg >= 8) attributes |= A_BOLD;
        if ((fg & 7) == (bg == 0 ? 0 : 7) && fg < 8) character = ' ';
    } else {
        if (!colours16_) {
            const bool light = fg >= 8;
            if (light) attributes |= A_BOLD;
            fg &= 7;
            // With 8 colours, bold stands for light, so dark grey (8) on black is pair 1 in bold
            // and stays readable. Light white (15) on 7 would need pair 64, which a terminal with
            // 64 pairs, numbered to 63, does not have, so it is drawn blank.
            if (fg == bg && (!light || fg * 8 + bg + 1 >= COLOR_PAIRS)) {
                character = ' '; // letters in the background's own colour cannot be seen
                // A blank shows only its background, so any pair with the same background will do;
                // this one is certain to exist.
                fg = bg == 0 ? 7 : 0;
                attributes &= ~A_BOLD;
            }
        }
        pair = static_cast<short>(fg * 8 + bg + 1);
    }
    if (utf8_) {
        // A cell of pixels and no character shows its pixels as Braille dots.
        const std::uint64_t bits = pixels.cellBits(row, column);
        const bool showsPixels = pixels.graphicsMode && bits != 0 && character == cell.character &&
                                 holdsNoCharacter(character);
        const char32_t code = showsPixels ? brailleGlyph(bits) : cp437ToUnicode(character);
        wchar_t glyph[2] = {static_cast<wchar_t>(code), L'\0'};
        cchar_t cc;
        setcchar(&cc, glyph, attributes, pair, nullptr);
        mvadd_wch(row - 1, column - 1, &cc);
    } else {
        mvaddch(row - 1, column - 1,
                static_cast<chtype>(static_cast<unsigned char>(cp437ToAscii(character))) |
                    attributes | COLOR_PAIR(pair));
    }
}

void TerminalDevice::placeCursor() {
    // Curses refuses a move outside its window, so a cursor position beyond the screen is held at
    // the nearest edge.
    const int row = std::clamp(shown_.cursorRow, 1, kScreenRows);
    const int column = std::clamp(shown_.cursorColumn, 1, kScreenColumns);
    move(row - 1, column - 1);
    curs_set(shown_.cursorVisible ? 1 : 0);
}

void TerminalDevice::redrawAll() {
    if (tooSmall_) return;
    erase();
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns; ++column)
            drawCell(row, column, shown_.at(row, column));
    placeCursor();
    refresh();
}

// Also makes the first full draw, called from the constructor. If the size cannot be read or is
// zero, the size ncurses already has stays in force.
void TerminalDevice::handleResize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
    tooSmall_ = LINES < kScreenRows || COLS < kScreenColumns;
    // The terminal may have moved or cut its contents while resizing, so the next refresh must
    // repaint everything rather than trust what ncurses believes is there.
    clearok(curscr, TRUE);
    if (tooSmall_) {
        erase();
        curs_set(0);
        mvaddnstr(0, 0, kTooSmall, COLS);
        refresh();
    } else {
        redrawAll();
    }
}

void TerminalDevice::present(const Screen& screen) {
    // The intro's pauses poll thousands of times a second; an unchanged screen costs nothing.
    if (!open_ || screen.revision == presentedRevision_) return;
    presentedRevision_ = screen.revision;
    anyBlink_ = false;
    for (const Cell& cell : screen.cells) anyBlink_ = anyBlink_ || cell.blink;
    if (anyBlink_) blinkPhaseShown_ = blinkShown();
    bool changed = false;
    // A new mode or pixel colour alters the look of cells whose own contents are unchanged, so it
    // forces every cell to be drawn.
    const bool pixelModeChanged = !samePixelMode(screen.pixels, shown_.pixels);
    shown_.pixels.graphicsMode = screen.pixels.graphicsMode;
    shown_.pixels.foregroundColour = screen.pixels.foregroundColour;
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns; ++column) {
            const Cell& cell = screen.at(row, column);
            const std::size_t index = (row - 1) * kScreenColumns + (column - 1);
            if (cell == shown_.at(row, column) && !pixelModeChanged &&
                screen.pixels.cells[index] == shown_.pixels.cells[index])
                continue;
            // shown_ is updated even while the terminal is too small, so that redrawAll() has the
            // current screen once the window grows.
            shown_.at(row, column) = cell;
            shown_.pixels.cells[index] = screen.pixels.cells[index];
            if (!tooSmall_) drawCell(row, column, cell);
            changed = true;
        }
    const bool cursorMoved = screen.cursorRow != shown_.cursorRow ||
                             screen.cursorColumn != shown_.cursorColumn ||
                             screen.cursorVisible != shown_.cursorVisible;
    shown_.cursorRow = screen.cursorRow;
    shown_.cursorColumn = screen.cursorColumn;
    shown_.cursorVisible = screen.cursorVisible;
    if ((changed || cursorMoved) && !tooSmall_) {
        placeCursor();
        refresh();
    }
}

bool TerminalDevice::readInput() {
    std::string bytes(4096, '\0');
    const ssize_t n = read(STDIN_FILENO, bytes.data(), bytes.size());
    // Zero bytes mean the end of input: the terminal is gone. An interrupted read is no loss; it
    // reports success without adding a key, and the callers wait again.
    if (n <= 0) return n < 0 && (errno == EINTR || errno == EAGAIN);
    bytes.resize(static_cast<std::size_t>(n));
    // A player's own ESCDELAY gives the rest of a sequence that long to arrive.
    if (escapeDelayMs_ > 0 && endsInsideEscape(bytes)) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, escapeDelayMs_) > 0) {
            char more[256];
            const ssize_t m = read(STDIN_FILENO, more, sizeof more);
            if (m > 0) bytes.append(more, static_cast<std::size_t>(m));
        }
    }
    for (std::string& k : decoder_.decode(bytes)) keys_.push_back(std::move(k));
    return true;
}

// A negative deadline means no limit. Each pass handles a resize, then the blink, then input, and
// checks the deadline last, so a deadline already past still collects input that is waiting.
TerminalDevice::Woken TerminalDevice::waitUntil(std::int64_t deadlineMicros, bool wantInput) {
    for (;;) {
        const std::int64_t now = steadyMicros();
        std::int64_t wait =
            deadlineMicros < 0 ? -1 : std::max<std::int64_t>(0, deadlineMicros - now);
        if (anyBlink_ && !tooSmall_) {
            // Wakes at the next change of phase: at 600,000 micros, 60,000 of the current half
            // period have gone, so 210,000 remain.
            const std::int64_t toToggle = kBlinkHalfPeriodMicros - now % kBlinkHalfPeriodMicros;
            wait = wait < 0 ? toToggle : std::min(wait, toToggle);
        }
        pollfd fds[2] = {{gWakePipe[0], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        // Rounds up to whole milliseconds, 1,500 micros to 2 ms; rounding down would make the last
        // fraction a busy loop of zero timeouts.
        const int timeoutMs = wait < 0 ? -1 : static_cast<int>((wait + 999) / 1000);
        const int ready = poll(fds, wantInput ? 2 : 1, timeoutMs);
        if (ready < 0 && errno != EINTR) return Woken::lost;
        if (ready > 0 && (fds[0].revents & POLLIN)) {
            // Several resizes may have queued bytes; one call is enough for them, as
            // handleResize() asks for the current size.
            char drain[64];
            ssize_t ignored = read(gWakePipe[0], drain, sizeof drain);
            (void)ignored;
            handleResize();
        }
        if (anyBlink_ && !tooSmall_ && blinkShown() != blinkPhaseShown_) {
            blinkPhaseShown_ = !blinkPhaseShown_;
            for (int row = 1; row <= kScreenRows; ++row)
                for (int column = 1; column <= kScreenColumns; ++column)
                    if (shown_.at(row, column).blink) drawCell(row, column, shown_.at(row, column));
            placeCursor();
            refresh();
        }
        // A hang-up also leads to a read, which yields any bytes still buffered before it reports
        // the end.
        if (ready > 0 && wantInput && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
            return readInput() ? Woken::input : Woken::lost;
        if (deadlineMicros >= 0 && steadyMicros() >= deadlineMicros) return Woken::timeout;
    }
}

std::string TerminalDevice::readKey(std::int64_t timeoutMicros) {
    // The deadline is fixed once, so input that yields no complete key does not prolong the wait.
    // On timeout the result is an empty string.
    const std::int64_t deadline = timeoutMicros < 0 ? -1 : steadyMicros() + timeoutMicros;
    while (keys_.empty()) {
        const Woken woken = waitUntil(deadline, true);
        if (woken == Woken::lost) throw ProgramInterrupted{1};
        if (woken == Woken::timeout) return {};
    }
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

// Leaves the new key in keys_ for readKey() to take; only the length of the queue is watched.
bool TerminalDevice::awaitNewKey(std::int64_t timeoutMicros) {
    // Whatever is already typed counts as waiting, not as new.
    for (Woken woken = Woken::input; woken == Woken::input;) {
        // A deadline of now makes this a poll that does not block, repeated until no more input is
        // ready.
        woken = waitUntil(steadyMicros(), true);
        if (woken == Woken::lost) throw ProgramInterrupted{1};
    }
    const std::size_t waiting = keys_.size();
    const std::int64_t deadline = timeoutMicros < 0 ? -1 : steadyMicros() + timeoutMicros;
    while (keys_.size() == waiting) {
        const Woken woken = waitUntil(deadline, true);
        if (woken == Woken::lost) throw ProgramInterrupted{1};
        if (woken == Woken::timeout) return false;
    }
    return true;
}

std::int64_t TerminalDevice::nowMicros() {
    return steadyMicros();
}

void TerminalDevice::sleepMicros(std::int64_t micros) {
    // Input is not polled here, so keys typed during the sleep stay in the terminal's own buffer
    // for the next read.
    waitUntil(steadyMicros() + std::max<std::int64_t>(0, micros), false);
}

std::uint64_t TerminalDevice::timeOfDaySeed() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count());
}

void TerminalDevice::ringBell() {
    beep();
}

bool TerminalDevice::canShowPixels() {
    return utf8_; // the pixels are shown as Braille glyphs
}

std::uint16_t TerminalDevice::equipmentWord() {
    return monochrome_ ? 0x30 : 0x20;
}
