#include "console/line_entry.h"

#include <cstdlib>

#include "console/console.h"
#include "console/keys.h"
#include "console/printing.h"

// A plain first version: echo, Backspace and Enter only, no refusals yet.
namespace {
std::string readPlainLine(Console& console, std::string_view prompt) {
    printText(console, prompt);
    printText(console, "? ");
    std::string line;
    for (;;) {
        presentScreen(console);
        const std::string k = console.device.readKey(-1);
        if (k.size() != 1) continue;
        if (k[0] == key::kEnter) break;
        if (k[0] == key::kBackspace) {
            if (!line.empty()) line.pop_back();
            continue;
        }
        if (static_cast<unsigned char>(k[0]) < 32) continue;
        line += k;
        printText(console, k);
    }
    newLine(console);
    return line;
}
} // namespace

std::string enterLineText(Console& console, Sound&, std::string_view prompt) {
    return readPlainLine(console, prompt);
}

float enterLineNumber(Console& console, Sound&, std::string_view prompt) {
    return std::strtof(readPlainLine(console, prompt).c_str(), nullptr);
}
