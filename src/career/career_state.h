#pragma once
// The one record of the career. Every number is single precision and every result is
// stored back as one; texts are code page 437 bytes.

#include <cstddef>
#include <string>

// The longest text the career holds: a typed line is no longer, and a saved game carries no
// more, so what the screens show is what a load gives back.
inline constexpr std::size_t kLongestCareerText = 255;

// The office a career holds before it wins one.
inline constexpr const char* kNoOffice = "nullum";
// Study never makes a skill whole: a sum of 100 or more is held just below it.
inline constexpr float kSkillCeiling = 99.999f;
// Authority is a percentage: every gain stops at 100.
inline constexpr float kAuthorityCap = 100;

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

    std::string lastOffice; // kNoOffice or the last office won
    std::string familyName;
    std::string firstName;
    std::string fullName;
    std::string vocativeName;
};

inline void raiseAuthority(CareerState& career, float gain) {
    career.authority = career.authority + gain;
    if (career.authority > kAuthorityCap) career.authority = kAuthorityCap;
}
