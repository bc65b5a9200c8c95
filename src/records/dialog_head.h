#pragma once
// The head that the save and load dialogs share: the title bar, their question and its hint.

struct Console;

// Clears the screen, draws the title bar and prints the two lines at (7, 7) and (8, 7); the
// cursor then stands at (9, 1).
void showDialogHead(Console& console, const char* question, const char* hint);
