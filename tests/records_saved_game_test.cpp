// The saved-game line: its exact form, what reads back, and what a load refuses.

#include <gtest/gtest.h>

#include <string>

#include "career/career_state.h"
#include "records/saved_game.h"

namespace {

// These tests hold one career in two forms, as the line below and as the fields of exampleCareer.
// Writing is checked by comparing text with the line, reading by comparing fields with the career,
// and the remaining tests alter either one to probe rounding, quotes, long texts, looser layouts
// and broken files. A read fills the career it is given field by field in the line's order, so the
// failure tests look at what was already stored as well as at the result. The two forms must be
// changed together.
const std::string kExampleLine =
    "17.5,3,445,300000,10,765,15,\"Zedevo Lapsus\",20,0,500,\"nullum\",.5\r\n";

// The same values as kExampleLine, set in the order of its thirteen fields; the closing .5 of the
// line is authority 0.5, since the written form drops the zero before the point.
CareerState exampleCareer() {
    CareerState c;
    c.age = 17.5f;
    c.ivoryHeld = 3;
    c.ivoryPrice = 445;
    c.money = 300000;
    c.goldHeld = 10;
    c.goldPrice = 765;
    c.philosophy = 15;
    c.fullName = "Zedevo Lapsus";
    c.rhetoric = 20;
    c.silverHeld = 0;
    c.silverPrice = 500;
    c.lastOffice = "nullum";
    c.authority = 0.5f;
    return c;
}

// Every saved field, compared exactly.
void expectSavedFieldsEqual(const CareerState& a, const CareerState& b) {
    // Exact float comparison is right here because the expected values are already those a read
    // gives. Negative zero equals zero, so a field written as -0 also matches. The family and
    // vocative names are left out because the line does not carry them.
    EXPECT_EQ(a.age, b.age);
    EXPECT_EQ(a.ivoryHeld, b.ivoryHeld);
    EXPECT_EQ(a.ivoryPrice, b.ivoryPrice);
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.goldHeld, b.goldHeld);
    EXPECT_EQ(a.goldPrice, b.goldPrice);
    EXPECT_EQ(a.philosophy, b.philosophy);
    EXPECT_EQ(a.fullName, b.fullName);
    EXPECT_EQ(a.rhetoric, b.rhetoric);
    EXPECT_EQ(a.silverHeld, b.silverHeld);
    EXPECT_EQ(a.silverPrice, b.silverPrice);
    EXPECT_EQ(a.lastOffice, b.lastOffice);
    EXPECT_EQ(a.authority, b.authority);
}

TEST(SavedGame, TheExampleCareerIsWrittenByteForByte) {
    EXPECT_EQ(savedGameLine(exampleCareer()), kExampleLine);
}

TEST(SavedGame, ReadingTheExampleGivesEveryFieldBackAndLeavesTheUnsavedOnes) {
    CareerState read;
    // Both names are set before the read, so a load that reset the whole career would show up
    // below.
    read.familyName = "Varius";
    read.vocativeName = "Gai";
    ASSERT_TRUE(readSavedGame(kExampleLine, read));
    expectSavedFieldsEqual(read, exampleCareer());
    EXPECT_EQ(read.familyName, "Varius");
    EXPECT_EQ(read.vocativeName, "Gai");
}

TEST(SavedGame, NumbersComeBackAsTheNumberFormPrintsThem) {
    struct Case {
        float saved;
        const char* field;
        float readBack;
    };
    // Seven significant digits are kept. 16777216 is therefore written as 1.677722E+07 and comes
    // back as 16777220, while 9999999 still fits without an exponent and 10000000 does not.
    const Case cases[] = {
        {9999999, "9999999", 9999999},
        {1234567, "1234567", 1234567},
        {15.75f, "15.75", 15.75f},
        {17.5f, "17.5", 17.5f},
        {-20000, "-20000", -20000},
        {0.25f, ".25", 0.25f},
        {0, "0", 0},
        {10000000, "1E+07", 10000000},
        {16777216, "1.677722E+07", 16777220},
        {3.14159265f, "3.141593", 3.141593f},
        {99.999f, "99.999", 99.999f},
        {1e-8f, "1E-08", 1e-8f},
        {1e-40f, "9.999946E-41", 1e-40f}, // a denormal stays one
        {-1.4e-45f, "-1.401298E-45", -1.4e-45f},
    };
    for (const Case& c : cases) {
        CareerState career = exampleCareer();
        career.money = c.saved;
        const std::string line = savedGameLine(career);
        // Cuts the money out from between its neighbours. With 300000, ",445," is found at 6, so
        // the field starts at 11; ",10,765" is found at 17, which leaves 6 characters. The ivory
        // and gold values of the example must stay as they are for this to work.
        EXPECT_EQ(
            line.substr(line.find(",445,") + 5, line.find(",10,765") - line.find(",445,") - 5),
            c.field);
        CareerState read;
        ASSERT_TRUE(readSavedGame(line, read)) << line;
        EXPECT_EQ(read.money, c.readBack) << c.field;
        // The expected career takes the rounded money, since 16777220 would not equal the 16777216
        // that was saved; the other fields show that nothing shifted.
        expectSavedFieldsEqual(read, [&] {
            CareerState expected = career;
            expected.money = c.readBack;
            return expected;
        }());
    }
}

TEST(SavedGame, ADoubleQuoteInATextIsWrittenAsAnApostropheAndReadsBack) {
    CareerState career = exampleCareer();
    career.fullName = "Gaius \"Varius\"";
    const std::string line = savedGameLine(career);
    // A double quote inside the text would end the field early, so the change is one-way: the
    // apostrophes stay after loading. The rhetoric checked below is the next field and shows that
    // reading kept in step.
    EXPECT_NE(line.find(",\"Gaius 'Varius'\","), std::string::npos) << line;
    CareerState read;
    ASSERT_TRUE(readSavedGame(line, read));
    EXPECT_EQ(read.fullName, "Gaius 'Varius'");
    EXPECT_EQ(read.rhetoric, 20);
}

TEST(SavedGame, ATextLongerThanAFieldHoldsIsCutSoTheLineStillReadsBack) {
    CareerState career = exampleCareer();
    // The name has 401 characters and the cut falls at kSavedTextLimit. Authority, the last field,
    // can only be right if the shortened text still got its closing quote.
    career.fullName = std::string(200, 'a') + " " + std::string(200, 'b');
    CareerState read;
    ASSERT_TRUE(readSavedGame(savedGameLine(career), read));
    EXPECT_EQ(read.fullName, career.fullName.substr(0, kSavedTextLimit));
    EXPECT_EQ(read.authority, 0.5f);
}

TEST(SavedGame, FilesOfOtherFormsThatStillHoldTheFieldsAreRead) {
    // Taking 2 from the size drops the carriage return and line feed. Once the thirteenth field is
    // complete, whatever follows is ignored, even an unclosed quote; line ends may also stand
    // where commas do.
    const std::string cases[] = {
        kExampleLine.substr(0, kExampleLine.size() - 2),            // no line end
        kExampleLine.substr(0, kExampleLine.size() - 2) + "\n",     // a bare line feed
        kExampleLine.substr(0, kExampleLine.size() - 2) + ",7,\"x", // more than thirteen fields
        kExampleLine + "second line\r\n\x01\xff",
        "  17.5,  3,445,300000,10,765,15, \"Zedevo Lapsus\" ,20,0,500,\"nullum\",.5  \r\n",
        "17.5\r\n3\r\n445\r\n300000\r\n10\r\n765\r\n15\r\n\"Zedevo Lapsus\"\r\n20\r\n0\r\n500\r\n"
        "\"nullum\"\r\n.5\r\n",
        "1.75E+01,3,445,3E+05,10,765,15,\"Zedevo Lapsus\",20,-0,500,\"nullum\",5e-1\r\n",
    };
    for (const std::string& text : cases) {
        CareerState read;
        EXPECT_TRUE(readSavedGame(text, read)) << text;
        expectSavedFieldsEqual(read, exampleCareer());
    }
}

TEST(SavedGame, AFailedReadKeepsTheFieldsBeforeItAndLeavesTheRest) {
    struct Case {
        std::string text;
        int fieldsRead; // how many fields, in the file's order, took their new values
    };
    const std::string longText = "\"" + std::string(256, 'x') + "\"";
    // Each count is the number of good fields before the first bad one. The cut at 40 characters
    // leaves 28 for the seven numbers and their commas, then the opening quote and "Zedevo Laps",
    // so 7 count. The case with a zero byte passes its length of 11, because a plain literal would
    // end at that byte; its second field is then no number and only 1 counts.
    const Case cases[] = {
        {"", 0},
        {"17.5,3,445\r\n", 3},                                                // the file ends early
        {kExampleLine.substr(0, 40), 7},                                      // cut inside the name
        {"17.5,3,445,300000,10,765,15," + longText + ",20,0,500,\"n\",1", 7}, // text too long
        {"17.5,3,1E+39,300000", 2},                                           // beyond a float
        {"17.5,3,-1E+39,300000", 2},
        {"17.5,3,1E-50,300000", 2}, // too small to tell from zero
        {"17.5,3,NaN,300000", 2},
        {"17.5,3,inf,300000", 2},
        {"17.5,3,4 5,300000", 2}, // not one number
        {"17.5,3,4.4.5,300000", 2},
        {"17.5,3,,300000", 2}, // empty
        {"17.5,3,0x1A,300000", 2},
        {"17.5,3,445,300000,10,765,15,Zedevo Lapsus,20,0,500,\"nullum\",.5\r\n", 7}, // no quotes
        {"17.5,3,445,300000,10,765,15,\"Zedevo Lapsus,20,0,500,nullum,.5\r\n", 7},   // one quote
        {"17.5,3,445,300000,10,765,15,\"Zedevo\"Lapsus,20,0,500,\"nullum\",.5\r\n", 7},
        {std::string("17.5,3\0,445", 11), 1},
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 0},
        {std::string(1 << 20, '7'), 0}, // a megabyte without a comma is not one number
    };
    const CareerState example = exampleCareer();
    for (const Case& c : cases) {
        CareerState before;
        // The value -1 differs from each number a successful field would store, so an untouched
        // field can be told from one that was read.
        before.age = -1;
        before.ivoryHeld = -1;
        before.ivoryPrice = -1;
        before.money = -1;
        before.goldHeld = -1;
        before.goldPrice = -1;
        before.philosophy = -1;
        before.fullName = "old";
        before.rhetoric = -1;
        CareerState read = before;
        EXPECT_FALSE(readSavedGame(c.text, read)) << c.text.substr(0, 80);
        // The pointers follow the file's order, so index i is field i + 1. With a count of 2, age
        // and ivoryHeld must be 17.5 and 3 and the other five must still be -1.
        const float* values[] = {&read.age,      &read.ivoryHeld, &read.ivoryPrice, &read.money,
                                 &read.goldHeld, &read.goldPrice, &read.philosophy};
        const float expected[] = {17.5f, 3, 445, 300000, 10, 765, 15};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(*values[i], i < c.fieldsRead ? expected[i] : -1.0f)
                << "field " << i + 1 << " of " << c.text.substr(0, 80);
        // The name is the eighth field and the counts above stop at 7, so the old name is expected
        // throughout. A case that fails after the ninth field would need a different check of
        // rhetoric.
        EXPECT_EQ(read.fullName, c.fieldsRead > 7 ? example.fullName : "old");
        EXPECT_EQ(read.rhetoric, -1);
    }
}

} // namespace
