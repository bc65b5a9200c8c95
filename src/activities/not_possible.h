#pragma once
// The blinking "non fieri potest" notice with a beep, for requests the game refuses.

struct Game;

// Prints the notice at the cursor the caller has set; leaves the colours at 7 on 1.
void showNotPossible(Game& game);
