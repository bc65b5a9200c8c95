/*
 * Reduces a float to at most seven decimal digits and a power of ten, then lays those digits out.
 * numberDigits answers NaN, the infinities and zero itself, so toSevenDigits gets only positive
 * finite values. It then chooses fixedForm or exponentForm and puts the minus sign in front;
 * numberForm only adds the blanks.
 */
#include "console/number_form.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kSignificantDigits = 7;

struct Decimal {
    std::string digits; // 1 to 7 digits, no trailing zeros, first digit not 0
    int exponent = 0;   // value = d.ddd x 10^exponent
};

// Rounds the exact value of a positive float to 7 significant digits (halves away from zero).
Decimal toSevenDigits(float magnitude) {
    // A float widened to double is exact, and glibc prints every digit of it exactly.
    char exact[160];
    // No float has as many as 120 significant digits, so nothing is rounded here and the digit
    // test below sees the true value.
    std::snprintf(exact, sizeof exact, "%.120e", static_cast<double>(magnitude));
    std::string mantissa;
    const char* p = exact;
    for (; *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    int exponent = std::atoi(p + 1);

    std::string kept = mantissa.substr(0, kSignificantDigits);
    if (mantissa[kSignificantDigits] >= '5') {
        int i = kSignificantDigits - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        // All seven digits were 9: 1e11f is exactly 99999997952, so 9999999 carries to 1000000 and
        // the exponent goes from 10 to 11.
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[i];
        }
    }
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    return {kept, exponent};
}

// Digits "1575" with exponent 1 give "15.75", "2" with exponent 4 gives "20000", and "25" with
// exponent -2 gives ".025".
std::string fixedForm(const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= 0) {
        std::string whole = d.digits.substr(0, std::min(count, d.exponent + 1));
        whole.append(static_cast<std::size_t>(std::max(0, d.exponent + 1 - count)), '0');
        if (count > d.exponent + 1) whole.append(".").append(d.digits, d.exponent + 1);
        return whole;
    }
    std::string fraction(".");
    fraction.append(static_cast<std::size_t>(-d.exponent - 1), '0').append(d.digits);
    return fraction;
}

std::string exponentForm(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return text + exponent;
}

} // namespace

std::string numberDigits(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    // Negative zero compares equal too, so it loses its sign.
    if (value == 0.0f) return "0";
    const Decimal d = toSevenDigits(std::fabs(value));
    // 1E-07 needs 7 places and stays fixed as ".0000001"; 1.5E-07 would need 8 and takes the
    // exponent form.
    const int placesAfterPoint = static_cast<int>(d.digits.size()) - 1 - d.exponent;
    const bool fits = d.exponent < kSignificantDigits && placesAfterPoint <= kSignificantDigits;
    std::string text = value < 0 ? "-" : "";
    return text.append(fits ? fixedForm(d) : exponentForm(d));
}

std::string numberForm(float value) {
    std::string digits = numberDigits(value);
    if (digits[0] != '-') digits.insert(digits.begin(), ' ');
    return digits + " ";
}
