#pragma once
// The one form in which the game writes numbers: at most 7 significant digits of the exact
// single-precision value, fixed form where it fits, exponent form otherwise.

#include <string>

// The digits with a leading "-" for negative values and nothing otherwise: "15.75", ".25",
// "-20000", "1E+07". Saved games store numbers this way.
std::string numberDigits(float value);

// The printed form: a blank or minus sign, the digits, one trailing blank (" 15.75 ").
std::string numberForm(float value);
