#include "editions/window/window_device.h"

#include <algorithm>

#include <SDL.h>

#include "console/display_kind.h"
#include "console/exit_status.h"
#include "devices/posix_helpers.h"
#include "editions/window/no_display.h"
#include "editions/window/window_keys.h"

namespace {

// One frame of the VGA's 70 Hz: the screen is drawn at most that often, however often the
// model changes (the intro's sweep changes it every 585 us).
constexpr std::int64_t kFrameMicros = 1'000'000 / 70;
constexpr int kFourByThreeHeight = 480;
// Room left on the display for the window's title bar when choosing its first size.
constexpr int kDecorationRoom = 64;

} // namespace

WindowDevice::WindowDevice(const WindowOptions& options) : options_(options), pacer_{kFrameMicros} {
    // Signals keep their own actions, as in the terminal, with or without the sound card.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
    const int frameHeight = options.fourByThree ? kFourByThreeHeight : kFrameHeight;
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        scale = std::max(
            1, std::min(usable.w / kFrameWidth, (usable.h - kDecorationRoom) / frameHeight));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    window_ = SDL_CreateWindow("VORTAN", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kFrameWidth * scale, frameHeight * scale,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ != nullptr)
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     kFrameWidth, kFrameHeight);
    if (texture_ == nullptr) {
        const std::string why = SDL_GetError();
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw cannotOpen("a window", why);
    }
    SDL_SetWindowMinimumSize(window_, kFrameWidth / 2, frameHeight / 2);
    // Shown only now: a renderer may have made SDL create the window anew for its own kind.
    SDL_ShowWindow(window_);
    SDL_StartTextInput();
    draw(steadyMicros());
}

WindowDevice::~WindowDevice() {
    SDL_StopTextInput();
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowDevice::drawIfDue(std::int64_t now) {
    if (frameDue(pacer_, shown_, now)) draw(now);
}

void WindowDevice::draw(std::int64_t now) {
    const BlinkPhase phase = visibleBlinkPhase(shown_, now);
    renderFrame(shown_, phase, frame_);
    SDL_UpdateTexture(texture_, nullptr, frame_.bytes.data(), kFrameWidth * 4);
    frameDrawn(pacer_, phase, now);
    ++statistics_.framesDrawn;
    show();
}

void WindowDevice::show() {
    // The largest whole multiple of the frame that fits; a window smaller than the frame
    // shows it shrunk to fit.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const int frameHeight = options_.fourByThree ? kFourByThreeHeight : kFrameHeight;
    double scale = std::min(double(width) / kFrameWidth, double(height) / frameHeight);
    if (scale >= 1) scale = static_cast<int>(scale);
    SDL_Rect target;
    target.w = static_cast<int>(kFrameWidth * scale);
    target.h = static_cast<int>(frameHeight * scale);
    target.x = (width - target.w) / 2;
    target.y = (height - target.h) / 2;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

void WindowDevice::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            show();
        break;
    case SDL_KEYDOWN: {
        const SDL_Keycode symbol = event.key.keysym.sym;
        const Uint16 modifiers = event.key.keysym.mod;
        swallowText_ = false;
        if (isFullScreenToggle(symbol, modifiers)) {
            if (event.key.repeat) break;
            const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            swallowText_ = true;
            break;
        }
        std::string key = keyOfKeyDown(symbol, modifiers);
        if (key.empty()) break;
        pushKey(keys_, std::move(key));
        swallowText_ = true; // Alt or Ctrl with a letter may also send the letter as text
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
    const std::uint64_t arrivedBefore = keys_.arrived;
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (closed_) throw ProgramInterrupted{kExitInterrupted}; // as Ctrl+C in a line
        const std::int64_t now = steadyMicros();
        drawIfDue(now);
        if (stopAtNewKey && keys_.arrived != arrivedBefore) return true;
        if (deadlineMicros >= 0 && now >= deadlineMicros) return false;
        std::int64_t wake = nextFrameDue(pacer_, shown_, now);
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
