/*
 * Reads keys from the device, presenting the screen before each poll or wait so that what was
 * printed is visible by then.
 */
#include "console/keys.h"

#include "console/console.h"
#include "console/pauses.h"
#include "console/printing.h"

std::string pollKey(Console& console) {
    presentScreen(console);
    return readKey(console.device, 0);
}

char keyMenuLoop(Console& console, std::string_view keys) {
    presentScreen(console);
    for (;;) {
        const std::string typed = readKey(console.device, -1);
        if (typed.size() == 1 && keys.find(typed[0]) != std::string_view::npos) return typed[0];
    }
}

namespace {
constexpr int kBeforePromptPause = 1000; // a quarter second before the prompt shows
} // namespace

void awaitAnyKey(Console& console) {
    countPause(console, kBeforePromptPause);
    printAt(console, {23, 7, "preme RETURNum !"}, LineEnd::yes);
    presentScreen(console);
    // An empty text is no key, so the wait goes on; an extended key has two characters and ends it
    // too.
    while (readKey(console.device, -1).empty()) {
    }
}
