/*
 * Turns the device's equipment word into the colour flag that applyColour consults.
 */
#include "console/display_kind.h"

#include "console/console.h"

bool isMonochrome(std::uint16_t equipmentWord) {
    return (equipmentWord & kMonochromeEquipmentWord) == kMonochromeEquipmentWord;
}

void readDisplayKind(Console& console) {
    console.colourDisplay = !isMonochrome(console.device.equipmentWord());
}
