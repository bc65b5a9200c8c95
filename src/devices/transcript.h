#pragma once
// The transcript of a run: the screen's text, added as one entry whenever the game waits for
// a key and the text has changed since the last entry. A player who cannot see the screen
// follows it in a second terminal (tail -f), a teacher reads a run back, a bug report
// carries it. Every edition writes the same text.

#include <array>
#include <cstdint>
#include <string>

#include "console/screen.h"

using ScreenCharacters = std::array<std::uint8_t, kScreenRows * kScreenColumns>;

inline ScreenCharacters blankScreenCharacters() {
    ScreenCharacters blanks;
    blanks.fill(' ');
    return blanks;
}

struct Transcript {
    // The characters of the last entry; a screen of blanks counts as written already.
    ScreenCharacters lastCharacters = blankScreenCharacters();
    int entries = 0;
    // While a line is typed, the row it was typed on at the last entry (0: none yet) is left
    // out when the text is compared, so that the transcript does not repeat the screen for
    // every letter; the prompt itself is always compared whole.
    bool typing = false;
    int typedRow = 0;
};

// The screen's rows as UTF-8 lines, each without its trailing blanks, down to the last row
// that shows something: the text a reader wants, in the rows where the screen has it.
std::string screenRowsText(const Screen& screen);

// Told when a line entry begins and ends.
void transcribeTyping(Transcript& transcript, bool typing);

// The entry due now that the game waits for a key on this screen ("-- N --", the rows, a
// blank line), or the empty text when its text is that of the last entry.
std::string transcriptEntry(Transcript& transcript, const Screen& screen);
