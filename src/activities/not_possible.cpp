/*
 * Prints the refusal in the notice colours, beeps once, then sets the career colours so that the
 * caller's next text appears in them.
 */
#include "activities/not_possible.h"

#include "career/game.h"
#include "console/colours.h"
#include "console/printing.h"
#include "console/sound.h"

namespace {
constexpr const char* kNotPossible = "non fieri potest";
} // namespace

void showNotPossible(Game& game) {
    applyColour(game.console, kNoticeColours);
    printText(game.console, kNotPossible, LineEnd::yes);
    beep(game.console, game.sound);
    applyColour(game.console, kCareerColours);
}
