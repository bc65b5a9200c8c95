#pragma once
// The games organiser's order. It lives for the whole run and is never saved; only
// showScore carries anything from one visit of the games into the next.

struct GamesOrder {
    float gladiatorCount = 0;
    float lionCount = 0;
    float bearCount = 0;
    float fourthKindCount = 0; // cannot be bought, so it stays 0
    float elephantCount = 0;
    float orderTotal = 0;
    float pendingAdd = 0;    // added to orderTotal at the next redraw
    float pendingRemove = 0; // taken off orderTotal at the next redraw
    float showScore = 0;
    float authorityGain = 0;
};
