/*
 * Checks how a finished line becomes a number or a text, apart from any editing or screen. Tables
 * pair each line with the expected refusal and result for convertNumberLine and convertTextLine. A
 * result is compared only when the line should be accepted, so the values in refused rows are
 * fillers. Two shorter tests cover the sign of zero and the messages that go with the refusals.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "console/number_rules.h"
#include "console/text_rules.h"

namespace {

struct NumberCase {
    std::string line;
    Refusal refusal;
    float value; // when accepted
};

TEST(NumberRules, LinesAndTheirResults) {
    const Refusal ok = Refusal::none, plain = Refusal::plain, over = Refusal::overflow,
                  mismatch = Refusal::typeMismatch;
    // Based numbers are read as 16-bit patterns: &HFFFF is -1 and &H8000 is -32768, while &H10000
    // needs a 17th bit and overflows. Without a letter the base is 8, so &17 is 8 + 7 = 15 and &8
    // is refused. The % mark wants a number written whole, so 1E2% is a mismatch although it
    // equals 100. The range of & must be checked before rounding to float: 2147483647 and
    // 2147483648 become the same float, yet only the first is accepted.
    const NumberCase cases[] = {
        {"", ok, 0},
        {" 12 ", ok, 12},
        {"\t\n 7\t\n", ok, 7},
        {"1 000", ok, 1000},
        {"1 2 . 5", ok, 12.5f},
        {"-5", ok, -5},
        {"- 5", ok, -5},
        {"+.5", ok, 0.5f},
        {".5", ok, 0.5f},
        {"0.025", ok, 0.025f},
        {"1e3", ok, 1000},
        {"1D3", ok, 1000},
        {"1d-2", ok, 0.01f},
        {"2.5E+2", ok, 250},
        {"1 E 3", ok, 1000},
        {"1E", ok, 1},
        {"1e-", ok, 1},
        {".", ok, 0},
        {"-", ok, 0},
        {"&H10", ok, 16},
        {"&h1f", ok, 31},
        {"&HFFFF", ok, -1},
        {"&H7FFF", ok, 32767},
        {"&H8000", ok, -32768},
        {"&H", ok, 0},
        {"&O17", ok, 15},
        {"&o17", ok, 15},
        {"&17", ok, 15},
        {"&H0000000010", ok, 16},
        {"&H10000", over, 0},
        {"&200000", over, 0},
        {"&H 10", plain, 0},
        {"&8", plain, 0},
        {"&H1G", plain, 0},
        // A based number is whole, written without point or exponent, and within 16 bits.
        {"&H10%", ok, 16},
        {"&HFFFF&", ok, -1},
        {"&17!", ok, 15},
        {"&H10 %", plain, 0},
        {"12%", ok, 12},
        {"12.5%", mismatch, 0},
        {"12.%", mismatch, 0},
        {"1E2%", mismatch, 0},
        {"-32768%", ok, -32768},
        {"32767%", ok, 32767},
        {"32768%", mismatch, 0},
        {"-32769%", mismatch, 0},
        {"2147483647&", ok, 2147483647.0f},
        {"-2147483648&", ok, -2147483648.0f},
        {"2147483648&", mismatch, 0},
        {"99999999999999999999%", mismatch, 0},
        {"12.5!", ok, 12.5f},
        {"12.5#", ok, 12.5f},
        {"12% ", ok, 12},
        {"12 %", plain, 0}, // a type mark follows the number directly
        {"12%%", plain, 0},
        {"1E38", ok, 1e38f},
        {"3.4028235E38", ok, FLT_MAX},
        {"-1E38", ok, -1e38f},
        {"1E39", over, 0},
        {"-1E39", over, 0},
        {"1E39#", over, 0},
        {"1E39%", over, 0}, // the overflow is found before the type mark is looked at
        {"1E400", over, 0},
        {"1E400x", over, 0},
        {std::string(40, '9'), over, 0},
        {"1E-400", ok, 0},
        {"1E-45", ok, 1e-45f},
        // Below the normal range a number stays a denormal; only what rounds to 0 is 0.
        {"1.17549435E-38", ok, FLT_MIN},
        {"1E-38", ok, 1e-38f},
        {"1E-40", ok, 1e-40f},
        {"-1E-40", ok, -1e-40f},
        {"1E-46", ok, 0},
        {"1E99999999999999999999", over, 0},
        {"1E-99999999999999999999", ok, 0},
        // Beyond 18 significant digits the rest only sets the magnitude.
        {"1234567890123456789012", ok, 1.234567890123456789e21f},
        {"0.000000000000000000001234567890123456789", ok, 1.234567890123456789e-21f},
        {"abc", plain, 0},
        {"12x", plain, 0},
        {"1,5", plain, 0},
        {"1.2.3", plain, 0},
        {"--5", plain, 0},
        {"5-", plain, 0},
    };
    for (const NumberCase& c : cases) {
        // The quotes around the line make leading and trailing blanks visible in a failure
        // message.
        SCOPED_TRACE("line \"" + c.line + "\"");
        const NumberConversion result = convertNumberLine(c.line);
        EXPECT_EQ(result.refusal, c.refusal);
        if (c.refusal == Refusal::none) {
            // The comparison is exact, without a tolerance, so a result one float step away fails.
            // That matters for the denormal rows and the long digit strings.
            EXPECT_EQ(result.value, c.value);
        }
    }
}

// The table can't show this, because -0.0f == 0.0f holds; the sign bit has to be looked at. The
// lines reach zero by different ways: zero digits, a sign with no digits, and an exponent so small
// that the number rounds to 0.
TEST(NumberRules, ZeroIsNeverNegative) {
    for (const char* line : {"-0", "-0.0E5", "-", "-1E-400"}) {
        SCOPED_TRACE(line);
        const NumberConversion result = convertNumberLine(line);
        // A refusal ends the test here, before the sign of a value that has no meaning is
        // examined.
        ASSERT_EQ(result.refusal, Refusal::none);
        EXPECT_FALSE(std::signbit(result.value));
    }
}

TEST(NumberRules, OnlyTwoRefusalsCarryAReason) {
    // The messages are in code page 437, where \x9A is the capital U umlaut. The literal is split
    // because a hex escape takes in all hex digits that follow, and the "b" would become part of
    // it.
    EXPECT_EQ(reasonMessage(Refusal::overflow), "\x9A"
                                                "berlauf");
    EXPECT_EQ(reasonMessage(Refusal::typeMismatch), "Unvertr\x84"
                                                    "gliche Datentypen");
    EXPECT_EQ(reasonMessage(Refusal::plain), "");
}

struct TextCase {
    std::string line;
    // False stands for Refusal::plain, the one refusal expected of text lines here.
    bool accepted;
    std::string text;
};

TEST(TextRules, LinesAndTheirResults) {
    // A quote counts as an opening one only at the start, after blanks: a"b" keeps its quotes as
    // text. Inside quotes commas and outer blanks are kept, and a missing closing quote lets the
    // text run to the end of the line. After a closing quote blanks and tabs may follow, but "a"b
    // is refused.
    const TextCase cases[] = {
        {"  Zedevo  ", true, "Zedevo"},
        {"", true, ""},
        {"    ", true, ""},
        {"\t\n x", true, "x"},
        {"Ab  c\x84", true, "Ab  c\x84"},
        {"tab\t", true, "tab\t"}, // only blanks are trimmed
        {"a,b", false, ""},
        {"a, b", false, ""},
        {"\"a, b\"", true, "a, b"},
        {"  \"  a, b  \"  \t", true, "  a, b  "},
        {"\"\"", true, ""},
        {"\"open to the end  ", true, "open to the end  "},
        {"\"a\"b", false, ""},
        {"\"a\",b", false, ""},
        {"\"a\" \"b\"", false, ""},
        {"a\"b\"", true, "a\"b\""},
        {"say \"hi\"", true, "say \"hi\""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE("line \"" + c.line + "\"");
        const TextConversion result = convertTextLine(c.line);
        EXPECT_EQ(result.refusal, c.accepted ? Refusal::none : Refusal::plain);
        // The refusal is checked for every row, the text only for accepted ones.
        if (c.accepted) {
            EXPECT_EQ(result.text, c.text);
        }
    }
}

} // namespace
