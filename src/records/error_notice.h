#pragma once
// The notice for every failure of the files: the game shows it and goes on with the step
// after the failed one.

struct Game;

// Prints over whatever the screen shows and leaves the colours at blinking red on blue; the
// second line follows the dialog that ran last (its fileOperation).
void showFileErrorNotice(Game& game);
