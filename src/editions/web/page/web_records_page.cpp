#include "editions/web/page/web_records_page.h"

#include <emscripten.h>
#include <optional>
#include <string>

#include "console/screen_text.h"
#include "recording/career_roll.h"
#include "recording/recording_format.h"
#include "recording/recording_seams.h"

namespace {

// The whole recording so far: complete and valid up to the last line at any moment, as a
// recording cut short is.
std::string& theRecording() {
    static std::string text = recordingHeader(VORTAN_VERSION);
    return text;
}

void record(std::string_view line) {
    theRecording() += line;
}

EM_JS(void, addToPageRoll, (const char* line), { Module.vortanAddToRoll(UTF8ToString(line)); });

} // namespace

Device& recordedDevice(Device& page) {
    static KeysRecorder recorder(page, record);
    return recorder;
}

Dice& recordedDice(Dice& dice) {
    static DiceRecorder recorder(dice, record);
    return recorder;
}

void recordEnd(const Game& game, int status) {
    record(endLine(status));
    const std::optional<std::string> line =
        rollLineAtEnd(game.career, rowText(game.console.screen, 1), status, todaysDate());
    if (line) addToPageRoll(line->c_str());
}

// The recording as the page downloads it; it holds no zero byte.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vortanRecording() {
    return theRecording().c_str();
}

// The roll's text as the page shows it: the headings, then the careers best first, one a line,
// their fields separated by tabs in the order of the columns.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vortanRollRows(const char* roll) {
    static std::string text;
    text.clear();
    for (const std::vector<std::string>& row : rollRows(roll)) {
        for (std::size_t i = 0; i < row.size(); ++i) text += (i > 0 ? "\t" : "") + row[i];
        text += "\n";
    }
    return text.c_str();
}
