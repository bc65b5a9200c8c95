#pragma once
// Whether the display is colour or monochrome, as the equipment word tells it.

#include <cstdint>

// True when the equipment word reports the 80-column monochrome adapter (bits 4 and 5 set).
bool isMonochrome(std::uint16_t equipmentWord);

struct Console;
// Reads the word from the device and sets colourDisplay once, at start-up.
void readDisplayKind(Console& console);
