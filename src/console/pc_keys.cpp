/*
 * Finds what a key gives with Ctrl or Alt from the character or scan code it gives otherwise. The
 * Alt lookups build on each other: altCharacterScanCode asks altKeyScanCode, which asks
 * altLetterScanCode, and each turns to a punctuation table only when the answer is 0. That works
 * because 0 means "no such key" throughout.
 */
#include "console/pc_keys.h"

#include <cctype>
#include <iterator>
#include <string_view>

namespace {

// The keys of the digits and punctuation, alone and with Shift, and their scan codes.
constexpr std::string_view kUnshifted = "1234567890-=[];'`\\,./";
// Position ties the three tables together: "1", "!" and code 120 all stand at index 0. The
// assertions check only the lengths, not the order.
constexpr std::string_view kShifted = "!@#$%^&*()_+{}:\"~|<>?";
constexpr unsigned char kCharacterScanCodes[] = {
    120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 26, 27, 39, 40, 41, 43, 51, 52, 53};
static_assert(kUnshifted.size() == std::size(kCharacterScanCodes));
static_assert(kShifted.size() == std::size(kCharacterScanCodes));

unsigned char characterScanCode(std::string_view keys, char c) {
    const std::size_t at = keys.find(c);
    return at == std::string_view::npos ? 0 : kCharacterScanCodes[at];
}

} // namespace

char pc::ctrlCharacter(char32_t typed) {
    if (typed >= 'a' && typed <= 'z') return static_cast<char>(typed - 'a' + 1);
    if (typed >= 'A' && typed <= '_') return static_cast<char>(typed - 'A' + 1);
    return 0;
}

unsigned char pc::altScanCodeOf(unsigned char scanCode) {
    // Unused fields in the key table are 0 as well, so without this a 0 would match Tab.
    if (scanCode == 0) return 0;
    for (const Key* k : kEveryKey)
        if (scanCode == k->plain || scanCode == k->shift || scanCode == k->ctrl) return k->alt;
    return 0;
}

unsigned char pc::altLetterScanCode(char letter) {
    // Scan codes of the letter keys, A to Z.
    static constexpr unsigned char kLetterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                           36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                           31, 20, 22, 47, 17, 45, 21, 44};
    // std::toupper is undefined for negative values, which a plain char may hold.
    const int upper = std::toupper(static_cast<unsigned char>(letter));
    if (upper < 'A' || upper > 'Z') return 0;
    return kLetterScanCodes[upper - 'A'];
}

unsigned char pc::altKeyScanCode(char unshifted) {
    if (const unsigned char letter = altLetterScanCode(unshifted)) return letter;
    return characterScanCode(kUnshifted, unshifted);
}

unsigned char pc::altCharacterScanCode(char typed) {
    if (const unsigned char unshifted = altKeyScanCode(typed)) return unshifted;
    return characterScanCode(kShifted, typed);
}
