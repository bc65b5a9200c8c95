#include "editions/terminal/terminal_device.h"

#include <algorithm>
#include <cerrno>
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
#include "console/display_kind.h"
#include "console/exit_status.h"
#include "console/visible_rows.h"
#include "devices/posix_helpers.h"
#include "editions/terminal/terminal_pixels.h"
#include "editions/terminal/terminfo.h"
#include "picture/blink_clock.h"

namespace {

// Row 25 stays empty on every screen, so 24 rows are enough to play.
constexpr int kRowsNeeded = kScreenRows - 1;
constexpr const char* kTooSmall = "VORTAN needs a terminal of at least 80 x 24 characters.";
constexpr const char* kRow25Needed = "VORTAN needs a terminal of 80 x 25 characters here.";
constexpr char kCtrlZ = 26;
// The terminal is sent what changed at most once a display frame.
constexpr std::int64_t kFrameMicros = kDisplayFrameMicros;

// PC colour numbers 0-7 (black, blue, green, cyan, red, magenta, brown, grey) in the
// ANSI order (black, red, green, yellow, blue, magenta, cyan, white).
constexpr short kAnsiOfPc[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// What the signal handlers need to put the terminal back; filled in before they are set.
termios gSavedTermios{};
bool gTermiosSaved = false;
char gResetSequence[256] = {};
std::size_t gResetLength = 0;
int gWakePipe[2] = {-1, -1};
int gSavedStderr = -1; // the real stderr while the game silences it

// What wakes the waits through the pipe.
constexpr char kWokenByResize = 'w';
constexpr char kWokenByStop = 'z';
constexpr char kWokenByContinue = 'c';

// Every signal whose default action ends the program; SIGKILL cannot be caught.
constexpr int kEndingSignals[] = {
    SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
    SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
    SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS,
};

void restoreStderr() {
    restoreStandardError(gSavedStderr);
    gSavedStderr = -1;
}

void restoreTerminalFromSignal() {
    if (gTermiosSaved) tcsetattr(STDIN_FILENO, TCSANOW, &gSavedTermios);
    if (gResetLength > 0) {
        ssize_t ignored = write(STDOUT_FILENO, gResetSequence, gResetLength);
        (void)ignored;
    }
}

extern "C" void onEndingSignal(int sig) {
    restoreTerminalFromSignal();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void wake(char why) {
    const int saved = errno;
    ssize_t ignored = write(gWakePipe[1], &why, 1);
    (void)ignored;
    errno = saved;
}

extern "C" void onWindowChange(int) {
    wake(kWokenByResize);
}
extern "C" void onStop(int) {
    wake(kWokenByStop);
}
extern "C" void onContinue(int) {
    wake(kWokenByContinue);
}

// The graphics mode shows every cell in the palette's foreground on black, unblinking.
Cell inGraphicsMode(Cell cell, int foreground) {
    cell.foreground = static_cast<std::uint8_t>(foreground);
    cell.background = 0;
    cell.blink = false;
    return cell;
}

bool holdsNoCharacter(std::uint8_t character) {
    return character == ' ' || character == 0 || character == 0xFF;
}

bool samePixelMode(const PixelSurface& a, const PixelSurface& b) {
    return a.graphicsMode == b.graphicsMode && a.foregroundColour == b.foregroundColour;
}

} // namespace

TerminalDevice::TerminalDevice(const TerminalOptions& options) : plain_(options.plain) {
    readLocale();
    checkTerminalType();
    if (tcgetattr(STDIN_FILENO, &gSavedTermios) == 0) gTermiosSaved = true;
    openWakePipe();
    input_.escapeMicros = escapeMicrosFrom(std::getenv("ESCDELAY"));
    openScreen();
    defineColours(options.monochrome);
    installSignalHandlers();
    silenceStderr();
    for (Cell& cell : shown_.cells) cell.character = 0; // forces the first full draw
    handleResize();
}

void TerminalDevice::readLocale() {
    // main() has taken the character set from the environment.
    charset_ = charsetOf(nl_langinfo(CODESET));
    input_.charset = charset_.keys;
}

void TerminalDevice::checkTerminalType() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0')
        throw DeviceUnusable("TERM is not set; VORTAN needs a terminal that can place the cursor.");
    const TerminfoFacts facts = lookUpTerminal();
    if (!facts.known)
        throw DeviceUnusable(std::string("the terminal type '") + term + "' is unknown.");
    if (!facts.placesCursor)
        throw DeviceUnusable(std::string("the terminal type '") + term +
                             "' cannot place the cursor; VORTAN needs one that can.");
    usesAlternateScreen_ = facts.alternateScreen;
    blockCursor_ = facts.blockCursor;
    ownCursor_ = facts.ownCursor;
    gResetLength = std::min(facts.resetSequence.size(), sizeof gResetSequence);
    std::memcpy(gResetSequence, facts.resetSequence.data(), gResetLength);
    // The Linux console's fonts have no Braille: the intro's lines are drawn in blocks.
    braille_ = charset_.utf8 && std::strncmp(term, "linux", 5) != 0;
}

void TerminalDevice::openWakePipe() {
    if (pipe(gWakePipe) != 0)
        throw DeviceUnusable(std::string("cannot create a pipe: ") + std::strerror(errno));
    for (int end : gWakePipe) fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
}

void TerminalDevice::openScreen() {
    if (newterm(nullptr, stdout, stdin) == nullptr)
        throw cannotOpen(std::string("the terminal '") + std::getenv("TERM") + "'",
                         "ncurses cannot set it up");
    open_ = true;
    raw(); // Ctrl+C, Ctrl+Z, Ctrl+\ and Ctrl+S arrive as keys
    noecho();
    nonl();
    typeahead(-1); // ncurses must never read the keys: they are ours
    curs_set(0);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
}

void TerminalDevice::defineColours(bool monochrome) {
    monochrome_ = monochrome || !has_colors();
    if (!has_colors()) return;
    start_color();
    colours_ = {COLORS >= 16 && COLOR_PAIRS > 128 ? 16 : 8, COLOR_PAIRS};
    for (int fg = 0; fg < 16; ++fg)
        for (int bg = 0; bg < 8; ++bg) {
            if (!colourPairDefined(fg, bg, colours_)) continue;
            const short ansiFg = static_cast<short>(kAnsiOfPc[fg & 7] + (fg >= 8 ? 8 : 0));
            init_pair(colourPairNumber(fg, bg), ansiFg, kAnsiOfPc[bg]);
        }
}

void TerminalDevice::installSignalHandlers() {
    for (int sig : kEndingSignals) std::signal(sig, onEndingSignal);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) std::signal(sig, onEndingSignal);
    std::signal(SIGWINCH, onWindowChange);
    std::signal(SIGTSTP, onStop);
    std::signal(SIGCONT, onContinue);
    std::set_terminate([] {
        if (!isendwin()) endwin();
        restoreStderr();
        std::fputs("vortan: fatal error\n", stderr);
        std::abort();
    });
}

void TerminalDevice::silenceStderr() {
    // Libraries (the sound system's above all) may print to stderr at any time; on the
    // terminal that would scribble over the game's screen, so it is silenced while it runs.
    if (isatty(STDERR_FILENO)) gSavedStderr = silenceStandardError();
}

TerminalDevice::~TerminalDevice() {
    if (open_) {
        if (refreshPending_) refreshNow();
        giveBackCursorShape();
        endwin();
    }
    restoreStderr();
}

void TerminalDevice::close(const Screen& lastScreen) {
    if (!open_) return;
    present(lastScreen);
    if (refreshPending_) refreshNow();
    giveBackCursorShape();
    endwin();
    restoreStderr();
    open_ = false;
    std::signal(SIGWINCH, SIG_DFL);
    std::signal(SIGTSTP, SIG_DFL);
    std::signal(SIGCONT, SIG_DFL);
    if (!usesAlternateScreen_) return; // the last screen is still in view
    int lastRow = 0;
    std::string lines[kScreenRows];
    for (int row = 1; row <= kScreenRows; ++row) {
        std::string& line = lines[row - 1];
        int width = kScreenColumns;
        while (width > 0 && lastScreen.at(row, width).character == ' ') --width;
        for (int column = 1; column <= width; ++column)
            line += charset_.glyphs[lastScreen.at(row, column).character];
        if (width > 0) lastRow = row;
    }
    for (int row = 0; row < lastRow; ++row) std::printf("%s\n", lines[row].c_str());
    std::fflush(stdout);
}

bool TerminalDevice::blinkShown() const {
    return blinkPhaseAt(steadyMicros()).cellsShown;
}

void TerminalDevice::drawCell(int row, int column, const Cell& textCell) {
    if (row > LINES) return;
    const PixelSurface& pixels = shown_.pixels;
    const Cell cell =
        pixels.graphicsMode ? inGraphicsMode(textCell, pixels.foregroundColour) : textCell;
    const DrawnColour colour = drawnColour(cell.foreground & 15, cell.background & 7, colours_);
    std::uint8_t character = cell.character;
    if ((cell.blink && !blinkPhaseShown_) || colour.blank) character = ' ';
    attr_t attributes = A_NORMAL;
    if (colour.bold) attributes |= A_BOLD;
    if (colour.reverse) attributes |= A_REVERSE;
    // A cell of pixels and no character shows its pixels.
    const std::uint64_t bits = pixels.cellBits(row, column);
    const bool showsPixels = pixels.graphicsMode && bits != 0 && character == cell.character &&
                             holdsNoCharacter(character);
    if (showsPixels && braille_) {
        wchar_t glyph[2] = {static_cast<wchar_t>(brailleGlyph(bits)), L'\0'};
        cchar_t cc;
        setcchar(&cc, glyph, attributes, colour.pair, nullptr);
        mvadd_wch(row - 1, column - 1, &cc);
        return;
    }
    if (showsPixels) character = blockGlyph(bits);
    attrset(attributes | COLOR_PAIR(colour.pair));
    mvaddstr(row - 1, column - 1, charset_.glyphs[character].c_str());
    attrset(A_NORMAL);
}

void TerminalDevice::placeCursor() {
    // A screen reader and a braille display follow the cursor: in plain mode it waits at the
    // text to read while no line is typed.
    const bool atText = plain_ && !shown_.cursorVisible;
    const int row =
        std::clamp(atText ? readRow_ : shown_.cursorRow, 1, std::min(kScreenRows, LINES));
    const int column = std::clamp(atText ? readColumn_ : shown_.cursorColumn, 1, kScreenColumns);
    move(row - 1, column - 1);
    curs_set(shown_.cursorVisible ? 1 : 0);
    // Insert mode shows as a block where the terminal can change the cursor's shape.
    if (shown_.cursorTall != cursorBlock_ && !blockCursor_.empty()) {
        cursorBlock_ = shown_.cursorTall;
        const std::string& control = cursorBlock_ ? blockCursor_ : ownCursor_;
        writeAll(STDOUT_FILENO, control.data(), control.size());
    }
}

void TerminalDevice::giveBackCursorShape() {
    if (!cursorBlock_) return;
    cursorBlock_ = false;
    writeAll(STDOUT_FILENO, ownCursor_.data(), ownCursor_.size());
}

void TerminalDevice::redrawAll() {
    erase();
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns; ++column)
            drawCell(row, column, shown_.at(row, column));
    placeCursor();
    // A whole new picture (a resize, the way back from a suspension) goes out at once and
    // does not hold back the next change.
    refresh();
    refreshPending_ = false;
}

// A terminal of 24 rows hides row 25, which only matters when it shows something.
bool TerminalDevice::rowsMissing() const {
    return LINES < kScreenRows && rowHoldsVisibleText(shown_, kScreenRows);
}

void TerminalDevice::showTooSmall() {
    erase();
    curs_set(0);
    mvaddnstr(0, 0, LINES < kRowsNeeded || COLS < kScreenColumns ? kTooSmall : kRow25Needed, COLS);
    refresh();
    refreshPending_ = false;
}

void TerminalDevice::handleResize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
    tooSmall_ = LINES < kRowsNeeded || COLS < kScreenColumns || rowsMissing();
    clearok(curscr, TRUE);
    if (tooSmall_)
        showTooSmall();
    else
        redrawAll();
}

// The first row from the top whose text differs from the one shown, and that shows text now.
void TerminalDevice::noteTextToRead(const Screen& screen) {
    for (int row = 1; row <= (readPlaced_ ? readRow_ : kScreenRows); ++row) {
        int first = 0;
        bool changed = false;
        for (int column = 1; column <= kScreenColumns; ++column) {
            const std::uint8_t character = screen.at(row, column).character;
            changed = changed || character != shown_.at(row, column).character;
            if (first == 0 && !holdsNoCharacter(character)) first = column;
        }
        if (!changed || first == 0) continue;
        readRow_ = row;
        readColumn_ = first;
        readPlaced_ = true;
        return;
    }
}

void TerminalDevice::present(const Screen& screen) {
    // The intro's pauses poll thousands of times a second; an unchanged screen costs nothing.
    if (!open_ || screen.revision == presentedRevision_) return;
    presentedRevision_ = screen.revision;
    const int readRowBefore = readRow_, readColumnBefore = readColumn_;
    if (plain_) noteTextToRead(screen);
    bool changed = false;
    const bool pixelModeChanged = !samePixelMode(screen.pixels, shown_.pixels);
    shown_.pixels.graphicsMode = screen.pixels.graphicsMode;
    shown_.pixels.foregroundColour = screen.pixels.foregroundColour;
    const bool wasTooSmall = tooSmall_;
    for (int row = 1; row <= kScreenRows; ++row) {
        // Most rows are as they were (the intro's sweep changes a cell of two): a row's cells
        // and pixels are compared at once first.
        const std::size_t first = std::size_t(row - 1) * kScreenColumns;
        if (!pixelModeChanged &&
            std::memcmp(&screen.cells[first], &shown_.cells[first],
                        sizeof(Cell) * kScreenColumns) == 0 &&
            std::memcmp(&screen.pixels.cells[first], &shown_.pixels.cells[first],
                        sizeof(std::uint64_t) * kScreenColumns) == 0)
            continue;
        for (int column = 1; column <= kScreenColumns; ++column) {
            const Cell& cell = screen.at(row, column);
            const std::size_t index = (row - 1) * kScreenColumns + (column - 1);
            if (cell == shown_.at(row, column) && !pixelModeChanged &&
                screen.pixels.cells[index] == shown_.pixels.cells[index])
                continue;
            shown_.at(row, column) = cell;
            shown_.pixels.cells[index] = screen.pixels.cells[index];
            if (!wasTooSmall) drawCell(row, column, cell);
            changed = true;
        }
    }
    if (changed || pixelModeChanged) anyBlink_ = !plain_ && showsBlinkingCells(shown_);
    if (anyBlink_) blinkPhaseShown_ = blinkShown();
    const bool cursorMoved =
        screen.cursorRow != shown_.cursorRow || screen.cursorColumn != shown_.cursorColumn ||
        screen.cursorVisible != shown_.cursorVisible || screen.cursorTall != shown_.cursorTall ||
        readRow_ != readRowBefore || readColumn_ != readColumnBefore;
    shown_.cursorRow = screen.cursorRow;
    shown_.cursorColumn = screen.cursorColumn;
    shown_.cursorVisible = screen.cursorVisible;
    shown_.cursorTall = screen.cursorTall;
    // On 24 rows a screen that uses row 25 gets the message instead, and back.
    if (LINES >= kRowsNeeded && COLS >= kScreenColumns && rowsMissing() != wasTooSmall) {
        handleResize();
        return;
    }
    if ((changed || cursorMoved) && !tooSmall_) {
        placeCursor();
        refreshSoon();
    }
}

// Sends what changed to the terminal at most once a display frame: the intro's sweep changes
// the screen every 585 us, and each change would cost a write of its own. What is left waits
// for the next frame's time, which the waits wake for.
void TerminalDevice::refreshSoon() {
    const std::int64_t now = steadyMicros();
    if (now < lastRefreshMicros_ + kFrameMicros) {
        refreshPending_ = true;
        return;
    }
    refreshNow();
}

void TerminalDevice::refreshNow() {
    refresh();
    refreshPending_ = false;
    lastRefreshMicros_ = steadyMicros();
}

void TerminalDevice::readTerminal() {
    char bytes[4096];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n > 0)
        addBytes(input_, std::string_view(bytes, static_cast<std::size_t>(n)), steadyMicros());
    else if (n == 0 || (errno != EINTR && errno != EAGAIN))
        inputLost_ = true;
}

void TerminalDevice::suspend() {
    // Like any terminal program: the terminal as it was while stopped, all set up again
    // and the whole screen drawn anew on the way back.
    giveBackCursorShape(); // the shell gets its own; the block comes back with the game
    endwin();
    std::signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
    std::signal(SIGTSTP, onStop);
    reset_prog_mode();
    handleResize();
}

void TerminalDevice::handleWakeUps() {
    char why[64];
    bool resized = false, stopped = false;
    for (ssize_t n; (n = read(gWakePipe[0], why, sizeof why)) > 0;)
        for (ssize_t i = 0; i < n; ++i) {
            stopped = stopped || why[i] == kWokenByStop;
            resized = resized || why[i] == kWokenByResize || why[i] == kWokenByContinue;
        }
    if (stopped)
        suspend();
    else if (resized) {
        reset_prog_mode(); // a shell may have changed the modes while the game was stopped
        handleResize();
    }
}

void TerminalDevice::waitOnce(std::int64_t untilMicros) {
    const std::int64_t now = steadyMicros();
    std::int64_t wait = untilMicros < 0 ? -1 : std::max<std::int64_t>(0, untilMicros - now);
    if (anyBlink_ && !tooSmall_) {
        const std::int64_t toToggle = nextBlinkTurn(kCellBlinkHalfMicros, now) - now;
        wait = wait < 0 ? toToggle : std::min(wait, toToggle);
    }
    if (refreshPending_) {
        const std::int64_t toRefresh =
            std::max<std::int64_t>(0, lastRefreshMicros_ + kFrameMicros - now);
        wait = wait < 0 ? toRefresh : std::min(wait, toRefresh);
    }
    pollfd fds[2] = {{gWakePipe[0], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    const int timeoutMs = wait < 0 ? -1 : static_cast<int>((wait + 999) / 1000);
    const int ready = poll(fds, inputLost_ ? 1 : 2, timeoutMs);
    if (ready < 0 && errno != EINTR) inputLost_ = true;
    if (ready > 0 && (fds[0].revents & POLLIN)) handleWakeUps();
    if (anyBlink_ && !tooSmall_ && blinkShown() != blinkPhaseShown_) {
        blinkPhaseShown_ = !blinkPhaseShown_;
        for (int row = 1; row <= kScreenRows; ++row)
            for (int column = 1; column <= kScreenColumns; ++column)
                if (shown_.at(row, column).blink) drawCell(row, column, shown_.at(row, column));
        placeCursor();
        refreshNow();
    }
    if (refreshPending_ && steadyMicros() >= lastRefreshMicros_ + kFrameMicros) refreshNow();
    if (ready > 0 && !inputLost_ && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) readTerminal();
}

bool TerminalDevice::runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) {
    const std::uint64_t arrivedBefore = keys_.arrived;
    for (;;) {
        // Wake when the bytes waiting would make a key by themselves (an Escape alone).
        std::int64_t until = deadlineMicros;
        if (const std::int64_t settles = settlesAtMicros(input_); settles >= 0)
            until = until < 0 ? settles : std::min(until, settles);
        waitOnce(until);
        const std::int64_t now = steadyMicros();
        while (std::optional<std::string> key = ::takeKey(input_, now)) pushKey(keys_, *key);
        if (stopAtNewKey && keys_.arrived != arrivedBefore) return true;
        if (stopAtNewKey && inputLost_ && input_.bytes.empty())
            throw ProgramInterrupted{kExitInputLost};
        if (deadlineMicros >= 0 && now >= deadlineMicros) return false;
    }
}

std::string TerminalDevice::takeKey() {
    readPlaced_ = false; // what the game shows next is the text to read
    for (;;) {
        std::string key = ::takeKey(keys_);
        // Ctrl+Z suspends the game, except in a typed line, where it is a character.
        if (key != std::string(1, kCtrlZ) || lineEntry_) return key;
        suspend();
    }
}

std::int64_t TerminalDevice::nowMicros() {
    return steadyMicros();
}

void TerminalDevice::ringBell() {
    beep();
}

bool TerminalDevice::canShowPixels() {
    // As Braille dots, or as blocks where the terminal has no Braille; in plain mode not at
    // all, and the intro waits as long without its lines.
    return !plain_;
}

std::uint16_t TerminalDevice::equipmentWord() {
    return equipmentWordOf(monochrome_);
}
