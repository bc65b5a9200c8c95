// SDL's wake-up messages that reach the window after it was destroyed: once the window is about
// to go, an X error of that kind (BadWindow for a SendEvent) passes, and every other still goes
// to the handler before it. Runs on a real X display (xvfb-run).

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstring>
#include <vector>

#include "editions/window/late_wake_ups.h"

namespace {

std::vector<int> gRequestsSeen; // what reached the handler before

int recordError(Display*, XErrorEvent* error) {
    gRequestsSeen.push_back(error->request_code);
    return 0;
}

constexpr Window kNoSuchWindow = 0x3fffff;

} // namespace

TEST(LateWakeUps, ASendEventToAGoneWindowPassesAndOtherErrorsStillReachTheHandlerBefore) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("wake-ups", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    Display* display = info.info.x11.display;

    XSetErrorHandler(recordError);
    forgiveLateWakeUps();
    XEvent wakeUp;
    std::memset(&wakeUp, 0, sizeof wakeUp);
    wakeUp.type = ClientMessage;
    wakeUp.xclient.format = 8;
    XSendEvent(display, kNoSuchWindow, False, 0, &wakeUp);
    XMapWindow(display, kNoSuchWindow);
    XSync(display, False);
    EXPECT_EQ(gRequestsSeen, std::vector<int>{X_MapWindow});

    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
