#include "records/dialog_head.h"

#include "console/printing.h"
#include "console/title_bar.h"

void showDialogHead(Console& console, const char* question, const char* hint) {
    clearScreen(console);
    showTitleBar(console);
    moveCursor(console, 7, 7);
    printText(console, question, LineEnd::yes);
    moveCursor(console, 8, 7);
    printText(console, hint, LineEnd::yes);
}
