#pragma once
// Whether the display is colour or monochrome, as the equipment word tells it.

#include <cstdint>

// The equipment words a device reports: an 80-column colour adapter, or the monochrome
// adapter (bits 4 and 5 set).
inline constexpr std::uint16_t kColourEquipmentWord = 0x20;
inline constexpr std::uint16_t kMonochromeEquipmentWord = 0x30;
inline constexpr std::uint16_t equipmentWordOf(bool monochrome) {
    return monochrome ? kMonochromeEquipmentWord : kColourEquipmentWord;
}

// True when the equipment word reports the 80-column monochrome adapter (bits 4 and 5 set).
bool isMonochrome(std::uint16_t equipmentWord);

struct Console;
// Reads the word from the device and sets colourDisplay once, at start-up.
void readDisplayKind(Console& console);
