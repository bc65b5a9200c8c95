#pragma once
// Reads a plain decimal number (digits, a point, an exponent) into single precision,
// correctly rounded and whatever the locale's decimal point.

#include <string_view>
#include <system_error>

struct FloatReading {
    float value = 0;
    std::size_t length = 0; // characters read
    std::errc error{};      // result_out_of_range beyond single precision, either way
};

FloatReading readFloat(std::string_view text);
