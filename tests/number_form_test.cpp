/*
 * Checks how single-precision floats become text. The table of values runs through numberForm,
 * which puts a blank or a minus in front and a blank behind, and plain tests run numberDigits,
 * which gives the same digits without the blanks. Both switch to an exponent when seven digits
 * can't hold the value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "console/number_form.h"

namespace {

struct NumberCase {
    float value;
    const char* printed;
    // GoogleTest prints the parameter through this operator, so a failing case shows its expected
    // text in quotes, which makes the outer blanks visible.
    friend std::ostream& operator<<(std::ostream& out, const NumberCase& c) {
        return out << '"' << c.printed << '"';
    }
};

class NumberFormTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormTest, PrintsTheValueInTheOneNumberForm) {
    EXPECT_EQ(numberForm(GetParam().value), GetParam().printed);
}

// 0.01234567 needs eight places after the point and so becomes 1.234567E-02, while 0.0000001 fits
// in seven and stays plain. 16777216 has eight digits and is rounded to 1.677722E+07.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormTest,
    ::testing::Values(
        // money, ages, skills and prices as the screens show them, in both forms
        NumberCase{300000, " 300000 "}, NumberCase{15.75f, " 15.75 "},
        NumberCase{50.25f, " 50.25 "}, NumberCase{0.25f, " .25 "}, NumberCase{0.025f, " .025 "},
        NumberCase{0, " 0 "}, NumberCase{-20000, "-20000 "}, NumberCase{99.999f, " 99.999 "},
        NumberCase{10000000, " 1E+07 "}, NumberCase{16777216, " 1.677722E+07 "},
        NumberCase{0.00000001f, " 1E-08 "},
        // signs, the 7-digit boundary and rounding of the exact single-precision value
        NumberCase{-45, "-45 "}, NumberCase{1234567, " 1234567 "},
        NumberCase{12345678, " 1.234568E+07 "}, NumberCase{9999999, " 9999999 "},
        NumberCase{1.0f / 3.0f, " .3333333 "}, NumberCase{70.8f, " 70.8 "},
        NumberCase{0.1f, " .1 "}, NumberCase{-0.5f, "-.5 "}, NumberCase{-0.0f, " 0 "},
        NumberCase{0.0000001f, " .0000001 "}, NumberCase{0.01234567f, " 1.234567E-02 "},
        NumberCase{99999999.0f, " 1E+08 "}, NumberCase{3.4e38f, " 3.4E+38 "},
        NumberCase{1e-20f, " 1E-20 "}, NumberCase{123.4567f, " 123.4567 "},
        NumberCase{2.0f / 3.0f, " .6666667 "}, NumberCase{1750, " 1750 "}));

TEST(NumberDigits, DropsTheBlanksForSavedGames) {
    EXPECT_EQ(numberDigits(0.25f), ".25");
    EXPECT_EQ(numberDigits(-20000), "-20000");
    EXPECT_EQ(numberDigits(10000000), "1E+07");
    EXPECT_EQ(numberDigits(17.5f), "17.5");
}

// Infinity keeps its sign in the text.
TEST(NumberDigits, NamesValuesThatAreNotNumbers) {
    EXPECT_EQ(numberDigits(std::numeric_limits<float>::infinity()), "Inf");
    EXPECT_EQ(numberDigits(-std::numeric_limits<float>::infinity()), "-Inf");
    EXPECT_EQ(numberDigits(std::nanf("")), "NaN");
}

} // namespace
