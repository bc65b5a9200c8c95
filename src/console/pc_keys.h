#pragma once
// The PC keyboard's extended keys: the scan code each gives alone and with Shift, Ctrl or Alt,
// as the BIOS reports them. The game reads an extended key as character 0 and its scan code;
// every device maps its own key events (a terminal's bytes, the window's and the browser's
// key events) onto this one table.

namespace pc {

// A key's scan code alone and with Shift, Ctrl or Alt (0: that way the key is no extended
// key; it types its character, or nothing).
struct Key {
    unsigned char plain, shift, ctrl, alt;
    char typed = 0; // the character it types where it has no scan code (Tab, Enter ...)
};

// The modifiers held with a key.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The key's scan code with these modifiers. Of several held, one counts, as in the BIOS:
// Alt before Ctrl before Shift.
constexpr unsigned char scanCodeWith(const Key& key, Modifiers held) {
    return held.alt ? key.alt : held.ctrl ? key.ctrl : held.shift ? key.shift : key.plain;
}

// The cursor and editing keys. Shift leaves them as they are.
inline constexpr Key kUp{72, 72, 141, 152};
inline constexpr Key kDown{80, 80, 145, 160};
inline constexpr Key kLeft{75, 75, 115, 155};
inline constexpr Key kRight{77, 77, 116, 157};
inline constexpr Key kHome{71, 71, 119, 151};
inline constexpr Key kEnd{79, 79, 117, 159};
inline constexpr Key kPageUp{73, 73, 132, 153};
inline constexpr Key kPageDown{81, 81, 118, 161};
inline constexpr Key kInsert{82, 82, 146, 162};
inline constexpr Key kDelete{83, 83, 147, 163};

// F1 to F12.
inline constexpr Key kFunctionKeys[12] = {
    {59, 84, 94, 104},  {60, 85, 95, 105},  {61, 86, 96, 106},    {62, 87, 97, 107},
    {63, 88, 98, 108},  {64, 89, 99, 109},  {65, 90, 100, 110},   {66, 91, 101, 111},
    {67, 92, 102, 112}, {68, 93, 103, 113}, {133, 135, 137, 139}, {134, 136, 138, 140},
};

constexpr const Key& functionKey(int n) { // n from 1 to 12
    return kFunctionKeys[n - 1];
}

// Keys that alone type a character and are extended keys only with modifiers. With Shift or
// Ctrl, Backspace, Enter and Escape type their own character in every edition: the PC's
// Ctrl+Enter and Ctrl+Backspace typed 10 and 127, but a terminal sends Ctrl+Enter as Enter,
// and many send Backspace as the ^H that is Ctrl+Backspace in others.
inline constexpr Key kTab{0, 15, 148, 165, '\t'};
inline constexpr Key kBackspace{0, 0, 0, 14, '\b'};
inline constexpr Key kEnter{0, 0, 0, 28, '\r'};
inline constexpr Key kEscape{0, 0, 0, 1, '\x1b'};

// Every key above: the cursor and editing keys, F1 to F12, Tab, Backspace, Enter, Escape.
inline constexpr const Key* kEveryKey[] = {
    &kUp,
    &kDown,
    &kLeft,
    &kRight,
    &kHome,
    &kEnd,
    &kPageUp,
    &kPageDown,
    &kInsert,
    &kDelete,
    &kFunctionKeys[0],
    &kFunctionKeys[1],
    &kFunctionKeys[2],
    &kFunctionKeys[3],
    &kFunctionKeys[4],
    &kFunctionKeys[5],
    &kFunctionKeys[6],
    &kFunctionKeys[7],
    &kFunctionKeys[8],
    &kFunctionKeys[9],
    &kFunctionKeys[10],
    &kFunctionKeys[11],
    &kTab,
    &kBackspace,
    &kEnter,
    &kEscape,
};

// Ctrl+2 (Ctrl+@), the NUL character, which the PC reports as this extended key.
inline constexpr unsigned char kCtrl2 = 3;

// The control character that Ctrl with this character types, as on the PC: 1 to 26 with a
// letter of either case, 27 to 31 with [ \ ] ^ _; 0 with any other. (Ctrl+@ types no
// character but the extended key kCtrl2, which only the terminal's NUL byte brings.)
char ctrlCharacter(char32_t typed);

// The scan code of the same key with Alt, for the scan code of a cursor, editing or function
// key (or Shift+Tab) alone, with Shift or with Ctrl; 0 for any other code.
unsigned char altScanCodeOf(unsigned char scanCode);

// Alt with a character key, on the US layout (0: no such key):
// - a letter, either case;
unsigned char altLetterScanCode(char letter);
// - the key that types this character without Shift: a letter, a digit or punctuation;
unsigned char altKeyScanCode(char unshifted);
// - the key that types this character with or without Shift ("!" is the key of "1").
unsigned char altCharacterScanCode(char typed);

} // namespace pc
