/*
 * Draws the common top of a dialog, clearing the screen first so that the title bar stays.
 */
#include "records/dialog_head.h"

#include "console/printing.h"
#include "console/title_bar.h"

void showDialogHead(Console& console, const char* question, const char* hint) {
    clearScreen(console);
    showTitleBar(console);
    printAt(console, {7, 7, question}, LineEnd::yes);
    printAt(console, {8, 7, hint}, LineEnd::yes);
}
