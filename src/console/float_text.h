#pragma once
// Reads a plain decimal number (an optional minus, digits with at most one point, an optional
// exponent) into single precision, correctly rounded and whatever the locale's decimal point.
// A result below the normal range stays a denormal; only a number beyond the largest float,
// or one too small to tell from zero, is out of range.

#include <string_view>
#include <system_error>
#include <version>

struct FloatReading {
    float value = 0;        // 0 unless error is none
    std::size_t length = 0; // characters read
    std::errc error{};      // result_out_of_range beyond single precision, either way
};

// The build's reader: from_chars where the C++ library has it for floats, strtof elsewhere
// (the browser's library).
FloatReading readFloat(std::string_view text);

// Both readers, so that every build tests the one it lacks against the one it has.
#if defined(__cpp_lib_to_chars)
FloatReading readFloatByFromChars(std::string_view text);
#endif
FloatReading readFloatByStrtof(std::string_view text);
