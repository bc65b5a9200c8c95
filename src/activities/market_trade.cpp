#include "activities/market_trade.h"

#include <cmath>

TradeOutcome trade(CareerState& career, const MarketGood& good, TradeDirection direction,
                   float quantity) {
    if (quantity < 0) return TradeOutcome::left;
    float& held = career.*good.held;
    const float value = quantity * career.*good.price;
    const bool buying = direction == TradeDirection::buy;
    if (buying ? value > career.money : quantity > held) return TradeOutcome::refused;
    const float money = buying ? career.money - value : career.money + value;
    const float holding = buying ? held + quantity : held - quantity;
    // A huge quantity or a holding read from a saved game could overflow; such a trade
    // would leave infinities or NaN in the career, so it is refused instead.
    if (!std::isfinite(value) || !std::isfinite(money) || !std::isfinite(holding))
        return TradeOutcome::refused;
    career.money = money;
    held = holding;
    return TradeOutcome::made;
}
