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
// The longest number a save writes: a sign, seven digits with their point, and an exponent
// of two digits with its letter and sign ("-1.234567E+38").
inline constexpr std::size_t kLongestSavedNumber = 13;
// The longest line a save writes: eleven numbers, two texts in their quotes, twelve commas
// and CR LF.
inline constexpr std::size_t kLongestSavedGameLine =
    11 * kLongestSavedNumber + 2 * (kSavedTextLimit + 2) + 12 + 2;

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
