#pragma once
// The one record of the career. Every number is single precision and every result is
// stored back as one; texts are code page 437 bytes.

#include <cstddef>
#include <string>

// The longest text the career holds: a typed line is no longer, and a saved game carries no
// more, so what the screens show is what a load gives back.
inline constexpr std::size_t kLongestCareerText = 255;

struct CareerState {
    float money = 0;
    float goldPrice = 0;
    float silverPrice = 0;
    float ivoryPrice = 0;
    float age = 0;
    float goldHeld = 0;
    float silverHeld = 0;
    float ivoryHeld = 0;
    float rhetoric = 0;
    float philosophy = 0;
    float authority = 0;

    std::string lastOffice;
    std::string familyName;
    std::string firstName;
    std::string fullName;
    std::string vocativeName;
};
