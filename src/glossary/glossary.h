#pragma once
// The game's Latin words and phrases with their English, and those a screen shows now.

#include <span>
#include <string_view>
#include <vector>

#include "console/screen.h"

struct GlossaryEntry {
    std::string_view latin; // as the screens show it, in UTF-8
    std::string_view english;
};

// Every entry, in the order of data/glossary.tsv.
std::span<const GlossaryEntry> glossary();

// One entry found in a line of text: its first byte and its length there.
struct GlossedSpan {
    std::size_t start;
    std::size_t length;
    const GlossaryEntry* entry;
};

// The entries in one line of the screen's text (UTF-8, as rowText gives it), left to right: at each
// word the longest entry that begins there and ends at the end of a word, and the next search after
// it, so that "forum romanum" is one entry and not "forum" besides.
std::vector<GlossedSpan> glossLine(std::string_view line);

// The entries the screen shows, each once, in the order they are first read (top to bottom,
// left to right).
std::vector<const GlossaryEntry*> glossScreen(const Screen& screen);

// Letters, for the ends of words: the ASCII ones, and every byte of a character beyond ASCII
// (the umlauts of the German texts; nothing else beyond ASCII ever stands beside a word).
bool isGlossaryLetter(unsigned char c);
