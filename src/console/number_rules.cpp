#include "console/number_rules.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "console/float_text.h"

namespace {

// Digits beyond this many significant ones only count for the magnitude.
constexpr std::size_t kSignificantDigits = 18;
// Far beyond either end of the single-precision range; keeps huge exponents out of the
// conversion below.
constexpr long long kExponentCap = 1000000;
constexpr long long kOverflowDecade = 60;
constexpr long long kUnderflowDecade = -60;

bool isLeadingSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
// Inside a decimal number these are ignored wherever they stand ("1 000" is 1000).
bool isInsideSpace(char c) {
    return isLeadingSpace(c) || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// What the scan of a decimal number found.
struct Decimal {
    bool negative = false;
    std::string digits;    // significant digits kept, no leading zeros
    long long scale = 0;   // the value is digits * 10^scale
    bool dropped = false;  // significant digits were left off before the point
    bool wholeOnly = true; // written without point or exponent
};

// "&H1F", "&O17", "&17": at most 16 bits, taken as a signed 16-bit number. No blanks inside.
std::size_t scanBased(std::string_view line, std::size_t i, NumberConversion& result) {
    int base = 8;
    if (i < line.size() && (line[i] == 'H' || line[i] == 'h')) {
        base = 16;
        ++i;
    } else if (i < line.size() && (line[i] == 'O' || line[i] == 'o')) {
        ++i;
    }
    long value = 0;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        int digit = -1;
        if (c >= '0' && c <= '7')
            digit = c - '0';
        else if (base == 16 && isDigit(c))
            digit = c - '0';
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0) break;
        value = value * base + digit;
        if (value > 0xFFFF) {
            result.refusal = Refusal::overflow;
            return i;
        }
    }
    result.value = static_cast<float>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    return i;
}

// Returns the index just after the last character that belongs to the number.
std::size_t scanDecimal(std::string_view line, std::size_t i, Decimal& d) {
    std::size_t end = i;
    auto skipSpace = [&] {
        while (i < line.size() && isInsideSpace(line[i])) ++i;
    };
    skipSpace();
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
        d.negative = line[i] == '-';
        end = ++i;
    }
    bool point = false;
    for (;; end = ++i) {
        skipSpace();
        if (i >= line.size()) break;
        const char c = line[i];
        if (c == '.' && !point) {
            point = true;
            d.wholeOnly = false;
        } else if (isDigit(c)) {
            if (d.digits.empty() && c == '0') {
                if (point) --d.scale;
            } else if (d.digits.size() < kSignificantDigits) {
                d.digits += c;
                if (point) --d.scale;
            } else if (!point) {
                ++d.scale;
                d.dropped = true;
            }
        } else {
            break;
        }
    }
    if (i < line.size() && (line[i] == 'E' || line[i] == 'e' || line[i] == 'D' || line[i] == 'd')) {
        d.wholeOnly = false;
        end = ++i;
        skipSpace();
        bool negativeExponent = false;
        if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
            negativeExponent = line[i] == '-';
            end = ++i;
        }
        long long exponent = 0;
        for (;; end = ++i) {
            skipSpace();
            if (i >= line.size() || !isDigit(line[i])) break;
            if (exponent < kExponentCap) exponent = exponent * 10 + (line[i] - '0');
        }
        d.scale += negativeExponent ? -exponent : exponent;
    }
    return end;
}

// The decimal's value in single precision, or an overflow beyond its range.
NumberConversion decimalValue(const Decimal& d) {
    if (d.digits.empty()) return {Refusal::none, 0};
    const long long decade = d.scale + static_cast<long long>(d.digits.size()) - 1;
    if (decade > kOverflowDecade) return {Refusal::overflow, 0};
    if (decade < kUnderflowDecade) return {Refusal::none, 0};
    const std::string text = d.digits + "e" + std::to_string(d.scale);
    const auto [value, length, ec] = readFloat(text);
    if (ec == std::errc::result_out_of_range)
        return decade > 0 ? NumberConversion{Refusal::overflow, 0} : NumberConversion{};
    if (ec != std::errc{} || !std::isfinite(value)) return {Refusal::overflow, 0};
    return {Refusal::none, d.negative ? -value : value};
}

// "%" and "&" need a whole number, written without point or exponent, within their range.
bool fitsWholeMark(const Decimal& d, long long lowest, long long highest) {
    if (!d.wholeOnly || d.dropped) return false;
    long long magnitude = 0;
    for (char c : d.digits) magnitude = magnitude * 10 + (c - '0'); // at most 18 digits
    const long long value = d.negative ? -magnitude : magnitude;
    return value >= lowest && value <= highest;
}

} // namespace

NumberConversion convertNumberLine(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && isLeadingSpace(line[i])) ++i;

    NumberConversion result;
    Decimal decimal;
    const bool based = i < line.size() && line[i] == '&';
    if (based) {
        i = scanBased(line, i + 1, result);
        if (result.refusal != Refusal::none) return result;
    } else {
        i = scanDecimal(line, i, decimal);
        result = decimalValue(decimal);
        if (result.refusal != Refusal::none) return result;
    }

    if (i < line.size()) {
        const char mark = line[i];
        if (mark == '!' || mark == '#') {
            ++i;
        } else if (mark == '%' || mark == '&') {
            const bool fits =
                based || (mark == '%' ? fitsWholeMark(decimal, -32768, 32767)
                                      : fitsWholeMark(decimal, -2147483648LL, 2147483647LL));
            if (!fits) return {Refusal::typeMismatch, 0};
            ++i;
        }
    }

    while (i < line.size() && isLeadingSpace(line[i])) ++i;
    if (i < line.size()) return {Refusal::plain, 0};
    if (result.value == 0) result.value = 0; // no negative zero
    return result;
}
