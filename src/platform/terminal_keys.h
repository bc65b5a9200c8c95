#pragma once
// Turns the bytes a terminal sends into the game's keys: ordinary characters as code page
// 437 codes, and cursor, function and Alt keys as character 0 with the PC scan code.

#include <string>
#include <string_view>
#include <vector>

struct KeyDecoder {
    bool utf8 = true; // otherwise the bytes are Latin-1
    // An escape sequence counts only when it arrives whole in one read, so each call
    // decodes one read's bytes on their own; a lone Escape is Escape at once.
    std::vector<std::string> decode(std::string_view bytes) const;
};

// True when the bytes end in the middle of an escape sequence (a lone Escape included): a
// terminal reached over a slow line may send the rest a moment later.
bool endsInsideEscape(std::string_view bytes);
