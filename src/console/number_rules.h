#pragma once
// The number rules: how a typed line becomes a single-precision number. Decimal numbers
// with optional exponent ("1 000", "-.5", "1D3"), whole numbers in base 16 or 8 ("&HFFFF",
// "&O17", "&17", read as signed 16-bit values) and the type marks "!", "#", "%" and "&".

#include <string_view>

#include "console/line_rules.h"

struct NumberConversion {
    Refusal refusal = Refusal::none;
    float value = 0; // only when accepted; always finite, never -0
};

NumberConversion convertNumberLine(std::string_view line);
