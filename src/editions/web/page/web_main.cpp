// The web edition's entry: the page's devices, then the game's screens. When the game ends
// its last screen stays on the page, which offers to start again.

#include <clocale>
#include <emscripten.h>

#include "career/game.h"
#include "console/clock_dice.h"
#include "devices/posix_helpers.h"
#include "editions/web/page/web_audio_page.h"
#include "editions/web/page/web_page.h"
#include "editions/web/page/web_records_page.h"
#include "editions/web/page/web_saved_games_page.h"
#include "editions/web/page/web_transcript_page.h"
#include "editions/web/web_file_system.h"
#include "game_loop.h"

namespace {

EM_JS(int, pageSampleRate, (), { return Module.vortanSampleRate(); });
EM_JS(void, generatorReady, (double level), { Module.vortanGeneratorReady(level); });
EM_JS(void, gameEnded, (int status), { Module.vortanGameEnded(status); });

} // namespace

int main() {
    // The browser's file names are UTF-8, as the names the page uploads and downloads.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    // The devices outlive main: the page keeps showing the last screen, and a tune still
    // queued plays to its end.
    static WebDevice device(browserPage());
    attachToPage(&device);
    static WebFileSystem files(browserSavedGames());
    static ClockDice dice(timeOfDayNanos);
    static WebToneOutput tones(device, pageSampleRate(), pageAudioControl());
    attachToPage(&tones);
    generatorReady(kPageVoiceLevel);
    // The recording takes the keys and the dice from the start, the intro's included.
    static Game game(recordedDevice(transcribedPageDevice(device)), tones, files,
                     recordedDice(dice));
    watchCareer(game.career, files);
    const int status = runGame(game, {ScreenId::intro});
    presentScreen(game.console);
    device.flush();
    recordEnd(game, status);
    gameEnded(status);
    return status;
}
