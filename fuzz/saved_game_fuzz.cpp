// Feeds any bytes to the saved-game loader: as a line to read, and as the file the load
// dialog opens. Whatever is accepted must write a line that reads back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "career/career_state.h"
#include "career/game.h"
#include "console/clock_dice.h"
#include "records/load_dialog.h"
#include "records/saved_game.h"
#include "testing/headless_device.h"
#include "testing/headless_file_system.h"
#include "testing/headless_tone_output.h"
#include "testing/scripted_dice.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// A career read once and written is in the number form, which reads back to a line that is
// written again unchanged.
void checkRoundTrip(const CareerState& accepted) {
    const std::string first = savedGameLine(accepted);
    CareerState again;
    require(readSavedGame(first, again));
    const std::string second = savedGameLine(again);
    CareerState third;
    require(readSavedGame(second, third));
    require(savedGameLine(third) == second);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CareerState career;
    if (readSavedGame(text, career)) checkRoundTrip(career);

    HeadlessDevice device;
    HeadlessFileSystem files;
    files.files["ludus.vrt"] = std::string(text);
    files.readChunk = 1 + size % 97;
    HeadlessToneOutput tones(device);
    ClockDice dice(clockSeed(device));
    Game game(device, tones, files, dice);
    device.typeText("ludus\r");
    require(loadGameDialog(game).screen == ScreenId::mainMenu);
    require(!files.isOpen());
    return 0;
}
