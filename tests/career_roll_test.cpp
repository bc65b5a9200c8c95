/*
 * Checks the roll of careers from end to end: naming the ending, deciding whether a career is
 * recorded, writing its line, ranking the lines in a table and appending them to a file. All but
 * the last work on texts in memory; the file test makes a folder of its own and removes it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "console/exit_status.h"
#include "recording/career_roll.h"

namespace {

// Skills and money are the same for each career, so the tests tell careers apart by name, office
// and age alone. The philosophy of 42.5 shows that a fraction survives into the line and the
// table.
CareerState careerOf(const char* name, const char* office, float age) {
    CareerState c;
    c.fullName = name;
    c.lastOffice = office;
    c.age = age;
    c.rhetoric = 60;
    c.philosophy = 42.5f;
    c.authority = 94;
    c.money = 173200;
    return c;
}

TEST(CareerRoll, TheEndingIsToldFromTheStateAndTheLastScreen) {
    struct Case {
        CareerState career;
        std::string topRow;
        std::optional<std::string> ending;
    };
    // The last two cases share office and top row; only the age of 0 makes the difference between
    // "quit" and no ending.
    const Case cases[] = {
        {careerOf("A", "praetor", 43.5f), "vivat VORTAN A, vivat !!", "victory"},
        {careerOf("B", "quaestor", 52), "VORTAN finitum est.   Vale !", "death"},
        {careerOf("C", "nullum", 50), "VORTANem finisti...   Ave !", "quit"},
        {careerOf("D", "nullum", 0), "VORTANem finisti...   Ave !", std::nullopt}, // no career yet
    };
    for (const Case& c : cases)
        EXPECT_EQ(careerEnding(c.career, c.topRow), c.ending) << c.career.fullName;
}

TEST(CareerRoll, OnlyACareerThatCameToItsEndGoesOnTheRoll) {
    const CareerState quitter = careerOf("Quintus", "quaestor", 40);
    const std::string farewell = "VORTANem finisti...   Ave !";
    // Career and farewell stay the same in the first three calls, so the exit status alone decides
    // whether there is a line.
    EXPECT_EQ(rollLineAtEnd(quitter, farewell, kExitPlayed, "2026-01-02"),
              rollLine("2026-01-02", quitter, "quit"));
    // Ctrl+C, a lost terminal: the career did not end by the game's rules.
    EXPECT_EQ(rollLineAtEnd(quitter, farewell, kExitInterrupted, "2026-01-02"), std::nullopt);
    EXPECT_EQ(rollLineAtEnd(quitter, farewell, kExitInputLost, "2026-01-02"), std::nullopt);
    // No career began: the game ended in the intro or the examination.
    EXPECT_EQ(rollLineAtEnd(careerOf("D", "nullum", 0), farewell, kExitPlayed, "2026-01-02"),
              std::nullopt);
}

TEST(CareerRoll, TheTableShowsTheBestCareersFirst) {
    // The lines are out of rank on purpose, with one that is no record and must be left out of the
    // table. Office outweighs age: Titus is the youngest at 20 yet comes last. Within an office
    // the younger comes first, so Marcus at 45.25 stands above Gaius at 52.
    std::string roll = rollLine("2026-01-02", careerOf("Quintus", "quaestor", 40), "quit") +
                       rollLine("2026-01-03", careerOf("Gaius", "praetor", 52), "death") +
                       "not a line of the roll\n" +
                       rollLine("2026-01-04", careerOf("Marcus", "praetor", 45.25f), "victory") +
                       rollLine("2026-01-05", careerOf("Titus", "nullum", 20), "quit");
    // The first line with its line feed, which pins down the order of the tab-separated fields.
    EXPECT_EQ(roll.substr(0, roll.find('\n') + 1),
              "2026-01-02\tQuintus\tquaestor\t40\t60\t42.5\t94\t173200\tquit\n");
    EXPECT_EQ(
        rollTable(roll),
        "office   age   rhetoric  philosophy authority money      ending  date       name\n"
        "praetor  45.25 60        42.5       94        173200     victory 2026-01-04 Marcus\n"
        "praetor  52    60        42.5       94        173200     death   2026-01-03 Gaius\n"
        "quaestor 40    60        42.5       94        173200     quit    2026-01-02 Quintus\n"
        "nullum   20    60        42.5       94        173200     quit    2026-01-05 Titus\n");
}

TEST(CareerRoll, EachCareerIsAppendedAsOneWholeLine) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vortan-roll-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "fasti").string();
    std::string error;
    EXPECT_TRUE(appendToRoll(path, "first\n", error)) << error;
    EXPECT_TRUE(appendToRoll(path, "second\n", error)) << error;
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "first\nsecond\n");
    // A roll that cannot be written says why.
    EXPECT_FALSE(appendToRoll(folder.string(), "third\n", error));
    // The path given was the folder itself, which cannot be opened as a file to append to. Just
    // this part of the message is required.
    EXPECT_NE(error.find("cannot add to the roll of careers"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

} // namespace
