/*
 * Decides how a finished game ended, writes it as one tab-separated line of the roll, and reads
 * such lines back as a sorted table. rollLineAtEnd joins careerEnding and rollLine, and its result
 * is what appendToRoll can add to the file. In the other direction rollTable pads the rows that
 * rollRows has parsed, filtered and sorted. Both directions depend on the same nine fields in the
 * same order, so a change to rollLine also touches the field count, the indexes and the column
 * order in rollRows, and the widths in rollTable.
 */
#include "recording/career_roll.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "console/cp437.h"
#include "console/exit_status.h"
#include "console/float_text.h"
#include "console/number_form.h"

namespace {

constexpr std::size_t kRollFieldCount = 9;
constexpr float kDeathAge = 50; // the main menu finds a career older than this dead
constexpr const char* kTopOffice = "VORTAN";
// The first words of the victory screen's last line (career/endings.cpp).
constexpr std::string_view kVictoryHail = "vivat VORTAN ";

// The offices from the lowest, the first standing for none won.
constexpr const char* kOfficeOrder[] = {kNoOffice, "quaestor", "praetor", kTopOffice};

// The rank is the position in kOfficeOrder, so the top office has 3. An unknown office gets -1 and
// its row is kept, but sorts below the careers with no office won. The loop's bound must follow
// the array's length.
int officeRank(std::string_view office) {
    for (int rank = 0; rank < 4; ++rank)
        if (office == kOfficeOrder[rank]) return rank;
    return -1;
}

struct RollRow {
    std::vector<std::string> fields; // as in the line
    int rank = -1;
    float age = 0;
};

// Empty fields are kept, so positions stay fixed: "a\t\tb" gives three fields, and an empty line
// gives a single empty one.
std::vector<std::string> tabFields(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// The whole text must be a number: one followed by other characters is refused, not cut short.
std::optional<float> number(const std::string& text) {
    const FloatReading reading = readFloat(text);
    if (reading.error != std::errc() || reading.length != text.size()) return std::nullopt;
    return reading.value;
}

// Text that fills or exceeds the width still gets one space, so neighbouring columns never run
// together. The width counts bytes.
std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

} // namespace

// The order of the tests matters: victory is tested before age, so a winner older than 50 is not
// listed as dead. An age of exactly 50 still counts as quitting.
std::optional<std::string> careerEnding(const CareerState& career, const std::string& topRow) {
    if (career.age == 0) return std::nullopt;
    if (career.lastOffice == kTopOffice || topRow.starts_with(kVictoryHail)) return "victory";
    if (career.age > kDeathAge) return "death";
    return "quit";
}

// The career's texts are converted from code page 437, so the line is UTF-8.
std::string rollLine(const std::string& date, const CareerState& career, std::string_view ending) {
    std::string line = date;
    for (const std::string& field :
         {cp437ToUtf8(career.fullName), cp437ToUtf8(career.lastOffice), numberDigits(career.age),
          numberDigits(career.rhetoric), numberDigits(career.philosophy),
          numberDigits(career.authority), numberDigits(career.money), std::string(ending)})
        line += "\t" + field;
    return line + "\n";
}

std::optional<std::string> rollLineAtEnd(const CareerState& career, const std::string& topRow,
                                         int status, const std::string& date) {
    const std::optional<std::string> ending = careerEnding(career, topRow);
    if (status != kExitPlayed || !ending) return std::nullopt;
    return rollLine(date, career, *ending);
}

bool appendToRoll(const std::string& path, const std::string& line, std::string& error) {
    // O_APPEND makes the system place each write at the file's current end, even if another
    // process has just added to it. A roll created here is readable and writable by its owner
    // only.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot add to the roll of careers " + path + ": " + std::strerror(errno);
        return false;
    }
    // One write of the whole line: appends of other games land before or after it, never in it.
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    if (!written) error = "cannot add to the roll of careers " + path + ": " + std::strerror(errno);
    return ::close(fd) == 0 && written;
}

std::vector<std::vector<std::string>> rollRows(std::string_view rollText) {
    std::vector<RollRow> rows;
    for (std::size_t start = 0; start < rollText.size();) {
        std::size_t end = rollText.find('\n', start);
        // A last line without a newline is read like the others.
        if (end == std::string_view::npos) end = rollText.size();
        RollRow row{tabFields(rollText.substr(start, end - start))};
        start = end + 1;
        // This check must come before the fields are indexed, here and in addRow.
        if (row.fields.size() != kRollFieldCount) continue;
        const std::optional<float> age = number(row.fields[3]);
        if (!age) continue;
        row.rank = officeRank(row.fields[2]);
        row.age = *age;
        rows.push_back(std::move(row));
    }
    // Being stable, the sort leaves careers of equal rank and age in the order of the file.
    std::stable_sort(rows.begin(), rows.end(), [](const RollRow& a, const RollRow& b) {
        return a.rank != b.rank ? a.rank > b.rank : a.age < b.age;
    });
    // The name comes last, where its length pushes nothing out of line.
    const std::size_t order[] = {2, 3, 4, 5, 6, 7, 8, 0, 1};
    // The headings stand in the order of the line's fields, because addRow rearranges them just as
    // it does the careers. They are added even when no career is left.
    const std::vector<std::string> heading = {
        "date", "name", "office", "age", "rhetoric", "philosophy", "authority", "money", "ending"};
    std::vector<std::vector<std::string>> table;
    const auto addRow = [&](const std::vector<std::string>& fields) {
        std::vector<std::string>& shown = table.emplace_back();
        for (const std::size_t field : order) shown.push_back(fields[field]);
    };
    addRow(heading);
    for (const RollRow& row : rows) addRow(row.fields);
    return table;
}

std::string rollTable(std::string_view rollText) {
    // One width for each column in the order rollRows gives: the date, eighth, has 10 characters
    // in a width of 11. Zero leaves the name, the last column, unpadded.
    const std::size_t widths[] = {9, 6, 10, 11, 10, 11, 8, 11, 0};
    std::string table;
    for (const std::vector<std::string>& row : rollRows(rollText)) {
        for (std::size_t i = 0; i < kRollFieldCount; ++i)
            table += widths[i] ? padded(row[i], widths[i]) : row[i];
        table += "\n";
    }
    return table;
}

std::string todaysDate() {
    const std::time_t now = std::time(nullptr);
    // The text keeps its row of zeros if the local time cannot be found.
    std::tm local{};
    char text[16] = "0000-00-00";
    if (::localtime_r(&now, &local) != nullptr)
        std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}
