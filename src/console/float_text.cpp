#include "console/float_text.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t digitsFrom(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// The plain decimal number the text begins with, empty when it begins with none. Both readers
// read only this, so that neither takes a plus, blanks, "inf", "nan" or a hexadecimal number.
std::string_view plainDecimal(std::string_view text) {
    const std::size_t start = text.starts_with('-') ? 1 : 0;
    std::size_t end = digitsFrom(text, start);
    std::size_t digits = end - start;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = digitsFrom(text, end + 1);
        digits += fractionEnd - end - 1;
        end = fractionEnd;
    }
    if (digits == 0) return {};
    std::size_t exponent = end;
    if (exponent < text.size() && (text[exponent] == 'e' || text[exponent] == 'E')) {
        ++exponent;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = digitsFrom(text, exponent);
        if (exponentEnd > exponent) end = exponentEnd; // "1e" is 1 followed by an "e"
    }
    return text.substr(0, end);
}

constexpr FloatReading kNoNumber{0, 0, std::errc::invalid_argument};

} // namespace

#if defined(__cpp_lib_to_chars)
FloatReading readFloatByFromChars(std::string_view text) {
    const std::string_view decimal = plainDecimal(text);
    if (decimal.empty()) return kNoNumber;
    FloatReading reading;
    float value = 0;
    const auto [end, error] =
        std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    reading.length = static_cast<std::size_t>(end - decimal.data());
    reading.error = error;
    if (error == std::errc{}) reading.value = value;
    return reading;
}
#endif

FloatReading readFloatByStrtof(std::string_view text) {
    const std::string_view decimal = plainDecimal(text);
    if (decimal.empty()) return kNoNumber;
    // strtof in the C locale reads the same plain decimals as from_chars.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(decimal);
    FloatReading reading;
    char* end = nullptr;
    errno = 0;
    const float value = strtof_l(copy.c_str(), &end, c);
    reading.length = static_cast<std::size_t>(end - copy.c_str());
    // ERANGE also comes with every denormal result, which from_chars gives as it is; only
    // an infinity or a zero from a number that is not zero lies beyond single precision.
    if (errno == ERANGE && (std::isinf(value) || value == 0))
        reading.error = std::errc::result_out_of_range;
    else
        reading.value = value;
    return reading;
}

FloatReading readFloat(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    return readFloatByFromChars(text);
#else
    return readFloatByStrtof(text);
#endif
}
