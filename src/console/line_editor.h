#pragma once
// The line editor: the typed line, the edit position and the insert mode, and what each key
// does to them. Drawing the line is the entry's business (line_entry_echo.h).

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kLongestLine = 255;

struct LineEditor {
    std::string line;         // code page 437, control characters 1 to 26 included
    std::size_t position = 0; // 0 to line.size()
    bool insertMode = false;  // overwrite until Ins or Ctrl+R
};

enum class KeyEffect {
    edited,   // the line, the position or the mode may have changed
    ignored,  // a key the editor does not use
    bell,     // refused: the line did not change
    enter,    // the line is complete
    interrupt // Ctrl+C
};

// Applies one key (a text of 1 or 2 characters, see console/keys.h).
KeyEffect applyKey(LineEditor& editor, std::string_view key);
