#pragma once
// The rule of one trade on the forum, apart from its screen.

#include "activities/market_goods.h"

enum class TradeOutcome {
    left,    // a negative quantity: back to the forum, nothing changed
    refused, // not covered, or the sums would not be finite: nothing changed
    made,
};

// Buys or sells the quantity at the good's price. Money may pay for exactly all it buys and
// a sale may take exactly the whole holding.
TradeOutcome trade(CareerState& career, const MarketGood& good, TradeDirection direction,
                   float quantity);
