/*
 * Draws the career's figures beside a menu of four choices, waits for one of the digits and
 * returns the screen to go to. Wording and positions stand in constant tables, which the drawing
 * walks through; the last office is printed separately, since it is a text in its own colours.
 */
#include "records/status_screen.h"

#include "career/game.h"
#include "console/colours.h"
#include "console/keys.h"
#include "console/printing.h"
#include "console/title_bar.h"

namespace {

constexpr int kChoiceColumn = 7;
constexpr PlacedText kChoices[] = {
    {5, kChoiceColumn, "*** prospectus ***"},
    {8, kChoiceColumn, "1 - statum cursus honorum"},
    {9, kChoiceColumn, "       in memoriam revoca"},
    {11, kChoiceColumn, "2 - statum cursus honorum"},
    {12, kChoiceColumn, "         in discum depone"},
    {14, kChoiceColumn, "3 - de VORTANe"},
    {16, kChoiceColumn, "4 - exitus"},
};

struct ShownValue {
    int row;
    const char* label;
    // A pointer to member keeps the table constant while each drawing reads the current figure
    // from the career at hand.
    float CareerState::*field;
    const char* after;
};

constexpr int kValueColumn = 50;
constexpr ShownValue kValues[] = {
    {7, "rhetorica:    ", &CareerState::rhetoric, "%"},
    {8, "philosophia: ", &CareerState::philosophy, "%"},
    {9, "auctoritas:  ", &CareerState::authority, "%"},
    {11, "sestertii: ", &CareerState::money, ""},
    {12, "possessio auri:      ", &CareerState::goldHeld, ""},
    {13, "possessio argenti:  ", &CareerState::silverHeld, ""},
    {14, "possessio eboris: ", &CareerState::ivoryHeld, ""},
};

constexpr const char* kOfficeLabel = "ultimum munus:";
constexpr ColourPair kOfficeColours{4, 1}; // red on blue
constexpr int kOfficeRow = 16;
// The label takes columns 50 to 63 with its 14 characters, so the office begins after one blank; a
// longer label needs this moved.
constexpr int kOfficeColumn = 65;

} // namespace

Next showStatusScreen(Game& game, ColoursFirst coloursFirst) {
    Console& c = game.console;
    if (coloursFirst == ColoursFirst::yes) applyColour(c, kCareerColours);
    clearScreen(c);
    showTitleBar(c);
    printLayout(c, kChoices);
    for (const ShownValue& value : kValues) {
        // The number is printed without a position of its own, right after the label: the blanks
        // ending a label place its number.
        printAt(c, {value.row, kValueColumn, value.label});
        printNumber(c, game.career.*value.field);
        printText(c, value.after, LineEnd::yes);
    }
    printAt(c, {kOfficeRow, kValueColumn, kOfficeLabel}, LineEnd::yes);
    applyColour(c, kOfficeColours);
    printAt(c, {kOfficeRow, kOfficeColumn, game.career.lastOffice}, LineEnd::yes);
    // Without this the red on blue of the office would stay in force.
    applyColour(c, kCareerColours);

    // The cursor waits beside the choices; nothing moves it while the loop polls.
    moveCursor(c, 13, kChoiceColumn);
    switch (keyMenuLoop(c, "1234")) {
    case '1':
        return {ScreenId::loadGame};
    case '2':
        return {ScreenId::saveGame};
    case '3':
        return {ScreenId::aboutPages};
    // Of the four keys offered, '4' is the one without a case, so "exitus" leads to the main menu.
    default:
        return {ScreenId::mainMenu};
    }
}
