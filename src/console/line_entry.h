#pragma once
// Typing one line: the prompt, "? ", the line editor with echo, and the conversion of the
// line by the text rules or the number rules. A refused line is answered on the screen and
// asked for again, so the caller only ever receives an accepted value.

#include <string>
#include <string_view>

struct Console;
struct Sound;

// The text form: a text of 0 to 255 code page 437 characters.
std::string enterLineText(Console& console, Sound& sound, std::string_view prompt = "");
// The number form: a finite single-precision number.
float enterLineNumber(Console& console, Sound& sound, std::string_view prompt = "");
