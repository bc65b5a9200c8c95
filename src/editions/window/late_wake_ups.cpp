#include "editions/window/late_wake_ups.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace {

using XErrorHandlerFunction = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = XErrorHandlerFunction (*)(XErrorHandlerFunction);

XErrorHandlerFunction gBefore = nullptr;

int passLateWakeUps(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return gBefore != nullptr ? gBefore(display, error) : 0;
}

} // namespace

void forgiveLateWakeUps() {
    // Xlib as SDL loaded it: the module links no X library of its own.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"))) {
        const XErrorHandlerFunction before = set(passLateWakeUps);
        if (before != passLateWakeUps) gBefore = before;
    }
    dlclose(xlib); // the reference NOLOAD took; SDL's own keeps Xlib loaded
}
