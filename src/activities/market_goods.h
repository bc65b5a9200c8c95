#pragma once
// The three goods of the forum: everything that differs between gold, silver and ivory.

#include <array>
#include <string_view>

#include "career/career_state.h"

enum class TradeDirection { buy, sell };

struct TradeQuestion {
    std::string_view question;   // at (18, 7)
    std::string_view afterPrice; // after the price on row 19
    int blanks;                  // printed at (20, 7) to clear the entry after a refusal
};

struct MarketGood {
    float CareerState::*price;
    float CareerState::*held;
    std::array<std::string_view, 3> subMenu; // rows 13 to 15 at column 30
    TradeQuestion buy;
    TradeQuestion sell;

    const TradeQuestion& question(TradeDirection direction) const {
        return direction == TradeDirection::buy ? buy : sell;
    }
};

// In the order of the forum's keys "1", "2", "3". The questions' blanks differ as they do
// because each clears just the columns its entry is expected to use.
inline constexpr std::array<MarketGood, 3> kMarketGoods{{
    {&CareerState::goldPrice,
     &CareerState::goldHeld,
     {"1 - aurum emere", "2 - aurum vendere", "3 - exitus"},
     {"quot talenta aurea ", " HS emere vis ?", 50},
     {"quot talenta aurea", "HS vendere vis ?", 55}},
    {&CareerState::silverPrice,
     &CareerState::silverHeld,
     {"1 - argentum emere", "2 - argentum vendere", "3 - exitus"},
     {"quot talenta argenti", "HS emere vis ?", 70},
     {"quot talenta argenti ", "HS vendere vis ?", 70}},
    {&CareerState::ivoryPrice,
     &CareerState::ivoryHeld,
     {"1 - ebur emere", "2 - ebur vendere", "3 - exitus"},
     {"quot dentes magnos eburneos", "HS emere vis ?", 70},
     {"quot dentes magnos eburneos", "HS vendere vis ?", 70}},
}};
