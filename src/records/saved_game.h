#pragma once
// The saved-game file: one line of thirteen comma-separated fields of the career, numbers
// in the game's number form, texts in double quotes, ended by CR LF.

#include <cstddef>
#include <string>
#include <string_view>

#include "career/career_state.h"

inline constexpr std::string_view kSavedGameExtension = ".vrt";
inline constexpr std::string_view kSavedGamePattern = "*.vrt";
// The longest text a field holds, as long as the career's own texts.
inline constexpr std::size_t kSavedTextLimit = kLongestCareerText;
// A load reads no more of a file than this: a line the save writes is far shorter, and a
// file of any other size must not hold the game up.
inline constexpr std::size_t kSavedGameReadLimit = 65536;

// The line a save writes, CR LF included. A double quote inside a text is written as an
// apostrophe and a text is cut to kSavedTextLimit characters, so the line reads back as
// written.
std::string savedGameLine(const CareerState& career);

// Reads the fields in the file's order from the start of text, storing each in career as
// soon as it is read. Stops at the first field that is missing or malformed (a text longer
// than kSavedTextLimit, a number that is not a finite single-precision value) and returns
// false; the fields before it keep their new values. What follows the thirteenth field is
// not read.
bool readSavedGame(std::string_view text, CareerState& career);
