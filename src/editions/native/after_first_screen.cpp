/*
 * Shows the screen first, then empties action_ before calling it, so that a nested present cannot
 * run it twice.
 */
#include "editions/native/after_first_screen.h"

void AfterFirstScreen::present(const Screen& screen) {
    device_.present(screen);
    if (!action_) return;
    const std::function<void()> action = std::move(action_);
    action_ = nullptr;
    action();
}
