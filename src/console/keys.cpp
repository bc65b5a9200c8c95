#include "console/keys.h"

#include <cctype>
#include <cstring>

#include "console/console.h"
#include "console/pauses.h"
#include "console/printing.h"

unsigned char key::altLetterScanCode(char letter) {
    // Scan codes of the letter keys, A to Z.
    static constexpr unsigned char kLetterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                           36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                           31, 20, 22, 47, 17, 45, 21, 44};
    const int upper = std::toupper(static_cast<unsigned char>(letter));
    if (upper < 'A' || upper > 'Z') return 0;
    return kLetterScanCodes[upper - 'A'];
}

std::string pollKey(Console& console) {
    presentScreen(console);
    return console.device.readKey(0);
}

char keyMenuLoop(Console& console, std::string_view keys) {
    presentScreen(console);
    for (;;) {
        const std::string typed = console.device.readKey(-1);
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
    while (console.device.readKey(-1).empty()) {
    }
}
