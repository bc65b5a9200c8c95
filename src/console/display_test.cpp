/*
 * Clears colourDisplay when the equipment word has bits 4 and 5 both set.
 */
#include "console/display_test.h"

#include "console/console.h"

bool isMonochrome(std::uint16_t equipmentWord) {
    return (equipmentWord & 0x30) == 0x30;
}

void testDisplay(Console& console) {
    console.colourDisplay = !isMonochrome(console.device.equipmentWord());
}
