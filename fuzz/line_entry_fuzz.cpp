// Arbitrary lines through both conversions, and arbitrary keys through the whole entry on
// the headless device: nothing may crash, a refusal always answers with one of the three
// messages, and every accepted number is finite.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/line_entry.h"
#include "console/number_rules.h"
#include "console/printing.h"
#include "console/sound.h"
#include "console/text_rules.h"
#include "testing/headless_device.h"
#include "testing/headless_tone_output.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void checkRefusal(Refusal refusal) {
    if (refusal == Refusal::none) return;
    const std::string_view reason = reasonMessage(refusal);
    check(reason.empty() || reason == kOverflowMessage || reason == kTypeMismatchMessage);
    check(reason.empty() == (refusal == Refusal::plain));
}

void convertLine(std::string_view line) {
    const NumberConversion number = convertNumberLine(line);
    checkRefusal(number.refusal);
    if (number.refusal == Refusal::none) {
        check(std::isfinite(number.value));
        check(!(number.value == 0 && std::signbit(number.value)));
    }
    const TextConversion text = convertTextLine(line);
    check(text.refusal == Refusal::none || text.refusal == Refusal::plain);
    if (text.refusal == Refusal::none) check(text.text.size() <= line.size());
}

// Byte 0 starts an extended key: the next byte is its scan code.
std::vector<std::string> keysOf(std::string_view bytes) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0' && i + 1 < bytes.size())
            keys.push_back({'\0', bytes[++i]});
        else
            keys.emplace_back(1, bytes[i]);
    }
    return keys;
}

void editKeys(const std::vector<std::string>& keys) {
    LineEditor editor;
    for (const std::string& k : keys) {
        applyKey(editor, k);
        check(editor.line.size() <= kLongestLine && editor.position <= editor.line.size());
    }
}

// The keys as typed ahead of an entry, then Enter, and a line that is always accepted.
void enterKeys(const std::vector<std::string>& keys, bool numberForm, int row, int column) {
    HeadlessDevice device;
    HeadlessToneOutput tones(device);
    Console console(device);
    Sound sound(tones);
    for (const std::string& k : keys) device.typeKey(k);
    device.typeText("\r\x15"
                    "0\r");
    moveCursor(console, row, column);
    try {
        if (numberForm)
            check(std::isfinite(enterLineNumber(console, sound)));
        else
            check(enterLineText(console, sound).size() <= kLongestLine);
    } catch (const ProgramInterrupted& interrupted) {
        check(interrupted.status == 130);
    }
    check(console.screen.cursorRow >= 1 && console.screen.cursorRow <= kScreenRows);
    check(!console.screen.cursorVisible);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    convertLine(bytes);
    if (size < 3) return 0;
    // The first bytes choose the form and where the entry starts; the rest are keys.
    const auto keys = keysOf(bytes.substr(3));
    editKeys(keys);
    enterKeys(keys, data[0] & 1, data[1] % kScreenRows + 1, data[2] % kScreenColumns + 1);
    return 0;
}
