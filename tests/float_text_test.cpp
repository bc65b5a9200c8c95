// The two readers of a decimal number, from_chars (where the C++ library has it for floats)
// and strtof (the browser's), against one table: every build tests the reader it ships.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#include "console/float_text.h"

namespace {

struct Reader {
    const char* name;
    FloatReading (*read)(std::string_view);
};

const Reader kReaders[] = {
#if defined(__cpp_lib_to_chars)
    {"from_chars", readFloatByFromChars},
#endif
    {"strtof", readFloatByStrtof},
};

struct FloatCase {
    std::string text;
    float value;
    std::size_t length;
    std::errc error;
};

void expectReading(const Reader& reader, std::string_view text, const FloatCase& c) {
    const FloatReading reading = reader.read(text);
    EXPECT_EQ(reading.error, c.error);
    EXPECT_EQ(reading.length, c.length);
    EXPECT_EQ(reading.value, c.value);
    EXPECT_EQ(std::signbit(reading.value), std::signbit(c.value)) << "-0 is not 0";
}

TEST(FloatText, BothReadersReadTheTableAlike) {
    const std::errc ok{}, out = std::errc::result_out_of_range, bad = std::errc::invalid_argument;
    const float smallestDenormal = 1.40129846e-45f;
    const FloatCase cases[] = {
        {"1", 1, 1, ok},
        {"17.5", 17.5f, 4, ok},
        {".25", 0.25f, 3, ok},
        {"5.", 5, 2, ok},
        {"-20000", -20000, 6, ok},
        {"-.5", -0.5f, 3, ok},
        {"00001", 1, 5, ok},
        {"0.1", 0.1f, 3, ok},
        // Seven significant digits, and the nearest float where there are more.
        {"1234567", 1234567, 7, ok},
        {"3.141593", 3.141593f, 8, ok},
        {"99.999", 99.999f, 6, ok},
        {"16777217", 16777216, 8, ok}, // halfway: to the even neighbour
        {"16777219", 16777220, 8, ok},
        {"0.000000000000000000001234567890123456789", 1.234567890123456789e-21f, 41, ok},
        // Exponents, either case and sign.
        {"1e5", 100000, 3, ok},
        {"1E+07", 10000000, 5, ok},
        {"1.677722E+07", 16777220, 12, ok},
        {"2.5e-1", 0.25f, 6, ok},
        {"1.e2", 100, 4, ok},
        {"1E-08", 1e-8f, 5, ok},
        // Zeros keep their sign; a zero is never out of range, whatever its exponent.
        {"0", 0.0f, 1, ok},
        {"-0", -0.0f, 2, ok},
        {"-0.000", -0.0f, 6, ok},
        {"0e99999999999999999999", 0.0f, 22, ok},
        {"0e-99999999999999999999", 0.0f, 23, ok},
        // Below the normal range the result is a denormal, down to the smallest one.
        {"1.17549435e-38", FLT_MIN, 14, ok},
        {"1e-38", 1e-38f, 5, ok},
        {"1e-40", 1e-40f, 5, ok},
        {"-1e-40", -1e-40f, 6, ok},
        {"1e-45", smallestDenormal, 5, ok},
        {"7.1e-46", smallestDenormal, 7, ok},
        // Too small to tell from zero.
        {"7e-46", 0, 5, out},
        {"1e-46", 0, 5, out},
        {"-1e-46", 0, 6, out},
        {"1e-99999999999999999999", 0, 23, out},
        // The top of the range, and beyond it.
        {"3.4e38", 3.4e38f, 6, ok},
        {"3.4028235e38", FLT_MAX, 12, ok},
        {"3.40282356e38", FLT_MAX, 13, ok}, // just below halfway to the next power of two
        {"-3.4e38", -3.4e38f, 7, ok},
        {"3.40282357e38", 0, 13, out},
        {"3.5e38", 0, 6, out},
        {"-3.5e38", 0, 7, out},
        {"1e39", 0, 4, out},
        {"1" + std::string(39, '0'), 0, 40, out},
        {"1e99999999999999999999", 0, 22, out},
        // Reading stops where the plain decimal ends.
        {"1.5e3x", 1500, 5, ok},
        {"1e", 1, 1, ok},
        {"1e+", 1, 1, ok},
        {"1E-", 1, 1, ok},
        {"2,5", 2, 1, ok},
        {"12%", 12, 2, ok},
        {"1.2.3", 1.2f, 3, ok},
        {"0x10", 0, 1, ok},
        {"1 000", 1, 1, ok},
        // No plain decimal at all.
        {"", 0, 0, bad},
        {"-", 0, 0, bad},
        {".", 0, 0, bad},
        {"-.", 0, 0, bad},
        {".e5", 0, 0, bad},
        {"e5", 0, 0, bad},
        {"+1", 0, 0, bad},
        {" 1", 0, 0, bad},
        {"--1", 0, 0, bad},
        {"inf", 0, 0, bad},
        {"-infinity", 0, 0, bad},
        {"nan", 0, 0, bad},
        {"x", 0, 0, bad},
    };
    for (const Reader& reader : kReaders) {
        for (const FloatCase& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + " reads \"" + c.text + "\"");
            expectReading(reader, c.text, c);
        }
    }
}

TEST(FloatText, ReadingEndsWithTheViewNotWithTheText) {
    const std::string_view text = "1.5e3,25";
    const FloatCase cases[] = {
        {"1.5e3", 1500, 5, std::errc{}},
        {"1.5e", 1.5f, 3, std::errc{}},
        {"1.", 1, 2, std::errc{}},
        {"", 0, 0, std::errc::invalid_argument},
    };
    for (const Reader& reader : kReaders) {
        for (const FloatCase& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + " reads \"" + c.text + "\"");
            expectReading(reader, text.substr(0, c.text.size()), c);
        }
    }
}

} // namespace
