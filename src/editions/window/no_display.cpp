/*
 * Builds the message for a display that cannot be opened, treating a null or empty variable as
 * unset and naming Wayland's before X11's when both are set.
 */
#include "editions/window/no_display.h"

std::string noDisplayReason(const char* x11, const char* wayland) {
    const bool hasX11 = x11 != nullptr && *x11 != '\0';
    const bool hasWayland = wayland != nullptr && *wayland != '\0';
    if (hasX11 && hasWayland) return std::string("no display at ") + wayland + " or " + x11;
    if (hasX11) return std::string("no display at ") + x11;
    if (hasWayland) return std::string("no display at ") + wayland;
    return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}
