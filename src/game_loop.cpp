/*
 * Runs the program as a chain of screens: each screen function gets the game and an argument and
 * returns a Next, which names the following screen and its argument. runGame looks that screen up
 * in a table built at compile time. The chain ends at endProgram or when a screen throws
 * ProgramInterrupted, and each way supplies its own exit status.
 */
#include "game_loop.h"

#include <array>

#include "activities/education.h"
#include "activities/elections.h"
#include "activities/games.h"
#include "activities/market.h"
#include "activities/professions.h"
#include "career/endings.h"
#include "career/game.h"
#include "career/main_menu.h"
#include "console/sound.h"
#include "opening/examination.h"
#include "opening/intro.h"
#include "records/about.h"
#include "records/load_dialog.h"
#include "records/save_dialog.h"
#include "records/status_screen.h"

namespace {

using ScreenFunction = Next (*)(Game&, int argument);

// Indexed by the value of ScreenId. A screen without a set line keeps a null slot, which runGame
// would call unchecked, so a new ScreenId needs its line here.
constexpr std::array<ScreenFunction, kScreenCount> kScreens = [] {
    std::array<ScreenFunction, kScreenCount> table{};
    auto set = [&table](ScreenId id, ScreenFunction f) { table[static_cast<int>(id)] = f; };
    set(ScreenId::intro, [](Game& g, int) { return runIntro(g); });
    set(ScreenId::examination, [](Game& g, int) { return runExamination(g); });
    set(ScreenId::startCareer, [](Game& g, int) { return startCareer(g); });
    set(ScreenId::mainMenu, [](Game& g, int) { return enterMainMenu(g); });
    set(ScreenId::quitDialog, [](Game& g, int) { return quitDialog(g); });
    set(ScreenId::forum, [](Game& g, int) { return enterForum(g); });
    set(ScreenId::study,
        [](Game& g, int skill) { return offerStudy(g, static_cast<StudySkill>(skill)); });
    set(ScreenId::games, [](Game& g, int) { return enterGames(g); });
    set(ScreenId::elections, [](Game& g, int) { return enterElections(g); });
    set(ScreenId::professions, [](Game& g, int) { return chooseProfession(g); });
    set(ScreenId::statusScreen, [](Game& g, int coloursFirst) {
        // Next carries a plain int; this entry and study turn it back into their own type, and the
        // others ignore it.
        return showStatusScreen(g, static_cast<ColoursFirst>(coloursFirst));
    });
    set(ScreenId::saveGame, [](Game& g, int) { return saveGameDialog(g); });
    set(ScreenId::loadGame, [](Game& g, int) { return loadGameDialog(g); });
    set(ScreenId::aboutPages, [](Game& g, int) { return showAboutPages(g); });
    set(ScreenId::death, [](Game& g, int) { return showDeath(g); });
    set(ScreenId::victory, [](Game& g, int) { return showVictory(g); });
    set(ScreenId::endProgram, nullptr);
    // The null slot of endProgram is never called, since runGame tests for that screen before each
    // lookup, the first included.
    return table;
}();

} // namespace

int runGame(Game& game, Next next) {
    try {
        while (next.screen != ScreenId::endProgram)
            next = kScreens[static_cast<int>(next.screen)](game, next.argument);
    } catch (const ProgramInterrupted& interrupted) {
        return interrupted.status; // at once, bell or not
    }
    letBellRingOut(game.console, game.sound);
    // Here next is the endProgram step, so its argument is the exit status.
    return next.argument;
}
