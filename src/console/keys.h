#pragma once
// Keys as the game sees them: a text of 0, 1 or 2 characters. Ordinary keys are the
// character typed; extended keys are character 0 followed by the PC scan code.

#include <string>
#include <string_view>

struct Console;

namespace key {
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;

// Scan codes of the extended keys.
namespace scan {
inline constexpr unsigned char kF1 = 59; // F1 to F10 are 59 to 68
inline constexpr unsigned char kHome = 71;
inline constexpr unsigned char kUp = 72;
inline constexpr unsigned char kPageUp = 73;
inline constexpr unsigned char kLeft = 75;
inline constexpr unsigned char kRight = 77;
inline constexpr unsigned char kEnd = 79;
inline constexpr unsigned char kDown = 80;
inline constexpr unsigned char kPageDown = 81;
inline constexpr unsigned char kInsert = 82;
inline constexpr unsigned char kDelete = 83;
inline constexpr unsigned char kCtrlLeft = 115;
inline constexpr unsigned char kCtrlRight = 116;
inline constexpr unsigned char kCtrlEnd = 117;
inline constexpr unsigned char kCtrlPageDown = 118;
inline constexpr unsigned char kCtrlHome = 119;
inline constexpr unsigned char kCtrlPageUp = 132;
} // namespace scan

inline std::string extended(unsigned char scanCode) {
    return std::string{'\0', static_cast<char>(scanCode)};
}
// The scan code of Alt with a letter (either case), or 0 for anything else.
unsigned char altLetterScanCode(char letter);
} // namespace key

// The next waiting key, or the empty text at once when none is waiting.
std::string pollKey(Console& console);

// Waits for the first key that is one of the given characters exactly (case counts, an
// extended key never matches) and returns it. Waiting blocks on the input, so a menu uses
// no processor time.
char keyMenuLoop(Console& console, std::string_view keys);

// A question answered yes ("i") or no ("n"): the keys for keyMenuLoop and the hint shown.
inline constexpr std::string_view kYesNoKeys = "in";
inline constexpr std::string_view kYesNoHint = "(i/n)";

// The "preme RETURNum !" pause: any key ends it.
void awaitAnyKey(Console& console);
