/*
 * Checks what a PC key press yields under its modifiers. One modifier wins and picks the key's
 * scan code, which becomes an extended key; where there is no code for that choice, the key gives
 * its character instead.
 */
#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/pc_keys.h"

namespace {

TEST(PcKeys, CtrlWithACharacterTypesTheControlCharacter) {
    struct Case {
        char32_t typed;
        char control; // 0: no control character
    };
    // The low five bits alone do not decide: { shares them with [ and U+10041 with A, yet both
    // give 0.
    const Case cases[] = {
        {U'a', 1},    {U'A', 1},    {U'c', 3},      {U'C', 3},      {U'z', 26},         {U'Z', 26},
        {U'[', 27},   {U'\\', 28},  {U']', 29},     {U'^', 30},     {U'_', 31},         {U'@', 0},
        {U'`', 0},    {U'{', 0},    {U'2', 0},      {U'6', 0},      {U'-', 0},          {U' ', 0},
        {U'\x01', 0}, {U'\x7f', 0}, {U'\u00E4', 0}, {U'\u00C1', 0}, {U'\U00010041', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pc::ctrlCharacter(c.typed), c.control) << static_cast<std::uint32_t>(c.typed);
}

TEST(PcKeys, OfSeveralModifiersAltCountsBeforeCtrlBeforeShift) {
    EXPECT_EQ(pc::scanCodeWith(pc::kLeft, {.shift = true, .ctrl = true}), pc::kLeft.ctrl);
    EXPECT_EQ(pc::scanCodeWith(pc::kLeft, {.ctrl = true, .alt = true}), pc::kLeft.alt);
    EXPECT_EQ(pc::scanCodeWith(pc::kTab, {.shift = true, .ctrl = true}), pc::kTab.ctrl);
    EXPECT_EQ(pc::scanCodeWith(pc::functionKey(1), {.shift = true}), 84);
}

TEST(PcKeys, AKeyWithoutAScanCodeTypesItsCharacter) {
    EXPECT_EQ(key::ofPcKey(pc::kTab, {}), "\t");
    EXPECT_EQ(key::ofPcKey(pc::kTab, {.shift = true}), key::extended(15));
    EXPECT_EQ(key::ofPcKey(pc::kEnter, {.ctrl = true}), "\r");
    EXPECT_EQ(key::ofPcKey(pc::kBackspace, {.shift = true}), "\b");
    EXPECT_EQ(key::ofPcKey(pc::kEscape, {.alt = true}), key::extended(1));
    // Up has no character to fall back on, so Shift leaves it with its plain code, 72.
    EXPECT_EQ(key::ofPcKey(pc::kUp, {.shift = true}), key::extended(72));
}

} // namespace
