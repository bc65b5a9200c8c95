#pragma once
// The reason given when no window can be opened for want of a display, naming the display the
// environment asked for, so the player sees which one is not there.

#include <string>

// x11 and wayland are the values of DISPLAY and WAYLAND_DISPLAY (nullptr when unset).
std::string noDisplayReason(const char* x11, const char* wayland);
