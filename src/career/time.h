#pragma once
// Chance and the passage of time: quarter ticks that age the player and drift the prices.

struct Game;

// A whole number from 1 to sides, each equally likely, from the game's dice.
int drawDie(Game& game, int sides);

void priceDrift(Game& game);
void quarterTick(Game& game);
void passYear(Game& game);
void passTwoYears(Game& game);
