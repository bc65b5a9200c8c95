#include "editions/window/window_device.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "console/display_kind.h"
#include "console/exit_status.h"
#include "devices/posix_helpers.h"
#include "editions/window/late_wake_ups.h"
#include "editions/window/no_display.h"
#include "editions/window/window_keys.h"
#include "editions/window/window_picture.h"

namespace {

// The screen is drawn at most once a display frame, however often the model changes (the
// intro's sweep changes it every 585 us).
constexpr std::int64_t kFrameMicros = kDisplayFrameMicros;
// Room left on the display for the window's title bar when choosing its first size.
constexpr int kDecorationRoom = 64;

} // namespace

WindowDevice::WindowDevice(const WindowOptions& options) : options_(options), pacer_{kFrameMicros} {
    // Signals keep their own actions, as in the terminal, with or without the sound card.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The frame goes to the display as the changed rows of the window's own pixels (XShm on
    // X11), not through a 3D renderer that would redraw the whole window for each of them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const bool driverNamed = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    const std::string noDisplay =
        noDisplayReason(SDL_getenv("DISPLAY"), SDL_getenv("WAYLAND_DISPLAY"));
    {
        // The display libraries' own complaints while SDL looks for a display (about
        // XDG_RUNTIME_DIR, say) are no lines of the game's: it says what went wrong itself.
        QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw cannotOpen("a window", driverNamed ? SDL_GetError() : noDisplay);
    }
    // Without a display SDL falls back on a driver that shows nothing; only a player (or a
    // test) who names such a driver in SDL_VIDEODRIVER gets one.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !driverNamed) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw cannotOpen("a window", noDisplay);
    }
    const int width = frameWidth(textCells());
    const int frameHeight = options.fourByThree ? fourByThreeHeight(width) : kFrameHeight;
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        scale = std::max(1, std::min(usable.w / width, (usable.h - kDecorationRoom) / frameHeight));
    window_ =
        SDL_CreateWindow("VORTAN", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                         frameHeight * scale, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw cannotOpen("a window", why);
    }
    SDL_SetWindowMinimumSize(window_, width / 2, frameHeight / 2);
    SDL_ShowWindow(window_);
    SDL_StartTextInput();
    draw(steadyMicros());
}

WindowDevice::~WindowDevice() {
    SDL_StopTextInput();
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") forgiveLateWakeUps();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowDevice::drawIfDue(std::int64_t now) {
    // A minimised or hidden window draws nothing; the game's time goes on.
    if (visible_ && frameDue(pacer_, shown_, now)) draw(now);
}

void WindowDevice::draw(std::int64_t now) {
    const BlinkPhase phase = visibleBlinkPhase(shown_, now);
    const FrameRows rows =
        wholeWindow_ ? kAllFrameRows : changedRows(drawn_, pacer_.drawnPhase, shown_, phase);
    renderRows(shown_, phase, rows, frame_, textCells());
    drawn_ = shown_;
    if (rows != 0) {
        ++statistics_.framesDrawn;
        if (show(rows)) presentLog_.picture(now, steadyMicros(), shown_);
    }
    // Paced from the end of the drawing: the game keeps a frame's time to itself, however
    // slow the display is, and the next picture shows where its clock has got to.
    frameDrawn(pacer_, phase, steadyMicros());
}

bool WindowDevice::show(FrameRows rows) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || surface->format->BytesPerPixel != 4) return false;
    const FramePlacement placement =
        placeFrame(surface->w, surface->h, frame_.width, options_.fourByThree);
    if (wholeWindow_ || placement != placement_) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        rows = kAllFrameRows;
    }
    std::array<std::uint32_t, 16> colours;
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] =
            SDL_MapRGB(surface->format, kPcColours[i].red, kPcColours[i].green, kPcColours[i].blue);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const std::vector<WindowRows> written =
        writeFrameRows(frame_, rows, placement, colours,
                       static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (rows == kAllFrameRows) {
        SDL_UpdateWindowSurface(window_);
    } else {
        std::vector<SDL_Rect> rects;
        for (const WindowRows& run : written)
            rects.push_back({placement.x, run.top, placement.width, run.count});
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }
    placement_ = placement;
    wholeWindow_ = false;
    return true;
}

// The window's own events: drawn whole when shown again or resized, nothing while nobody can
// see it.
void WindowDevice::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        visible_ = false;
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        visible_ = true;
        wholeWindow_ = true;
        pacer_.changed = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        wholeWindow_ = true;
        pacer_.changed = true;
        break;
    default:
        break;
    }
}

void WindowDevice::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN: {
        const SDL_Keycode symbol = event.key.keysym.sym;
        const Uint16 modifiers = event.key.keysym.mod;
        if (isFullScreenToggle(symbol, modifiers) && !event.key.repeat) {
            const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        // SDL queues the text a press typed right behind the press, in the same pump of the
        // system's events: only that text tells AltGr from Alt.
        SDL_Event behind;
        const bool textBehind =
            SDL_PeepEvents(&behind, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
            behind.type == SDL_TEXTINPUT;
        KeyPress press = keyOfKeyPress(
            symbol, modifiers,
            textBehind ? std::optional<std::string_view>(behind.text.text) : std::nullopt);
        if (!press.key.empty()) pushKey(keys_, std::move(press.key));
        swallowText_ = press.ownsText;
        break;
    }
    case SDL_TEXTINPUT:
        if (swallowText_) {
            swallowText_ = false;
            break;
        }
        for (std::string& key : keysOfTextInput(event.text.text)) pushKey(keys_, std::move(key));
        break;
    default:
        break;
    }
}

bool WindowDevice::runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) {
    return run(deadlineMicros, stopAtNewKey, false);
}

bool WindowDevice::runWhileUnseen(std::int64_t deadlineMicros) {
    if (visible_) return false;
    run(deadlineMicros, true, true);
    return true;
}

bool WindowDevice::run(std::int64_t deadlineMicros, bool stopAtNewKey, bool stopWhenSeen) {
    const std::uint64_t arrivedBefore = keys_.arrived;
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (closed_) throw ProgramInterrupted{kExitInterrupted}; // as Ctrl+C in a line
        const std::int64_t now = steadyMicros();
        if (visible_ && frameDueInWait(pacer_, shown_, now, deadlineMicros)) draw(now);
        if (stopAtNewKey && keys_.arrived != arrivedBefore) return true;
        if (stopWhenSeen && visible_) return false;
        if (deadlineMicros >= 0 && now >= deadlineMicros) return false;
        std::int64_t wake = visible_ ? nextFrameDue(pacer_, shown_, now) : -1;
        if (deadlineMicros >= 0) wake = wake < 0 ? deadlineMicros : std::min(wake, deadlineMicros);
        const int timeoutMs =
            wake < 0 ? -1 : static_cast<int>(std::max<std::int64_t>(0, wake - now + 999) / 1000);
        if (timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs))
            handle(event);
    }
}

void WindowDevice::present(const Screen& screen) {
    if (screen.revision == presentedRevision_) return;
    presentedRevision_ = screen.revision;
    shown_ = screen;
    presentLog_.screen(steadyMicros(), shown_);
    pacer_.changed = true;
    drawIfDue(steadyMicros());
}

void WindowDevice::holdLastScreen(const Screen& screen) {
    present(screen);
    try {
        readKey(*this, -1);
    } catch (const ProgramInterrupted&) {
        // closed: the game's own status stands
    }
}

std::string WindowDevice::takeKey() {
    return ::takeKey(keys_);
}

std::int64_t WindowDevice::nowMicros() {
    return steadyMicros();
}

void WindowDevice::ringBell() {
    // The window has no bell of its own: the bell is the sound card's tone.
}

std::uint16_t WindowDevice::equipmentWord() {
    return equipmentWordOf(options_.monochrome);
}
