#pragma once
// The page's recording of the career and its roll of careers. Every key the game takes and
// every die it throws is kept in memory in the recordings' own form, so that the page can offer
// the recording as a download at any moment; a career that came to its end adds its line to
// the roll in the page's storage.

#include "career/game.h"
#include "console/device.h"
#include "console/dice.h"

// The page's device and dice, wrapped so that the recording holds what passes through them;
// each is called once, before the game begins.
Device& recordedDevice(Device& page);
Dice& recordedDice(Dice& dice);

// After the game: the recording's end with the status, and the career's line on the roll when
// it came to its end.
void recordEnd(const Game& game, int status);
