#pragma once
// Keys as the game sees them: a text of 0, 1 or 2 characters. Ordinary keys are the
// character typed; extended keys are character 0 followed by the PC scan code.

#include <string>
#include <string_view>

#include "console/pc_keys.h"

struct Console;

namespace key {
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;

// Scan codes of the extended keys the screens name.
namespace scan {
inline constexpr unsigned char kF1 = pc::functionKey(1).plain; // F1 to F10 follow one another
inline constexpr unsigned char kHome = pc::kHome.plain;
inline constexpr unsigned char kUp = pc::kUp.plain;
inline constexpr unsigned char kPageUp = pc::kPageUp.plain;
inline constexpr unsigned char kLeft = pc::kLeft.plain;
inline constexpr unsigned char kRight = pc::kRight.plain;
inline constexpr unsigned char kEnd = pc::kEnd.plain;
inline constexpr unsigned char kDown = pc::kDown.plain;
inline constexpr unsigned char kPageDown = pc::kPageDown.plain;
inline constexpr unsigned char kInsert = pc::kInsert.plain;
inline constexpr unsigned char kDelete = pc::kDelete.plain;
inline constexpr unsigned char kCtrlLeft = pc::kLeft.ctrl;
inline constexpr unsigned char kCtrlRight = pc::kRight.ctrl;
inline constexpr unsigned char kCtrlEnd = pc::kEnd.ctrl;
inline constexpr unsigned char kCtrlPageDown = pc::kPageDown.ctrl;
inline constexpr unsigned char kCtrlHome = pc::kHome.ctrl;
inline constexpr unsigned char kCtrlPageUp = pc::kPageUp.ctrl;
} // namespace scan

inline std::string extended(unsigned char scanCode) {
    return std::string{'\0', static_cast<char>(scanCode)};
}

// A PC key pressed with these modifiers: its extended key, else the character it types (Tab,
// Enter ...); empty where it gives neither. Every edition reads its keys by this one rule.
inline std::string ofPcKey(const pc::Key& k, pc::Modifiers held) {
    if (const unsigned char scanCode = pc::scanCodeWith(k, held)) return extended(scanCode);
    return k.typed == 0 ? std::string() : std::string(1, k.typed);
}
using pc::altLetterScanCode;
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
