/*
 * Lets the module's window do each wait, then asks for its closing status: zero or more is thrown
 * as ProgramInterrupted, a negative one lets the wait's result through.
 */
#include "editions/native/module_window.h"

bool ModuleWindow::runUntil(std::int64_t deadlineMicros, bool stopAtNewKey) {
    const bool arrived = window_->runUntil(deadlineMicros, stopAtNewKey);
    throwIfClosed();
    return arrived;
}

bool ModuleWindow::runWhileUnseen(std::int64_t deadlineMicros) {
    const bool waited = window_->runWhileUnseen(deadlineMicros);
    throwIfClosed();
    return waited;
}

void ModuleWindow::throwIfClosed() {
    const int status = module_.closedStatus(*window_);
    if (status >= 0) throw ProgramInterrupted{status};
}
