#pragma once
// The roll of careers: one line for every career that came to its end (victory, death, or
// quitting after the examination), kept by each edition in its own storage (the player's
// folder, the page's), and the roll shown best first.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/career_state.h"

// How a career ended, told from its state and its last screen's top row once the game is
// over: none when no career began (the game ended in the intro or the examination). The top
// office is never stored as the last one (winning it ends the game at once), so victory is
// told by the hail the victory screen ends with.
std::optional<std::string> careerEnding(const CareerState& career, const std::string& topRow);

// The roll's line of a career that ended so on the given date (YYYY-MM-DD): tab-separated
// date, full name, last office, age, rhetoric, philosophy, authority, money and the ending.
std::string rollLine(const std::string& date, const CareerState& career, std::string_view ending);

// The roll's line of the game that ended with the status on that date, its last screen's top
// row given; none when no career came to its end (none began, or the game was interrupted).
std::optional<std::string> rollLineAtEnd(const CareerState& career, const std::string& topRow,
                                         int status, const std::string& date);

// Adds one whole line to the roll at the path with a single append, so two games that end at
// once never mix their lines; false and the reason when it cannot.
bool appendToRoll(const std::string& path, const std::string& line, std::string& error);

// The roll's careers best first (the higher office, then the younger age), each as its fields
// in the order of the table's columns (the office first, the name last), after a row of the
// columns' headings. Lines that are no roll lines are left out.
std::vector<std::vector<std::string>> rollRows(std::string_view rollText);

// The roll's text as a table of those rows.
std::string rollTable(std::string_view rollText);

// Today's date in the local time, YYYY-MM-DD.
std::string todaysDate();
