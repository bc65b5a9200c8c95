/*
 * Shows three pages in turn, holding each until a key is pressed, and then hands over to the
 * status screen. The first page is a table of texts with their own row and column; the other two
 * are plain lines printed downwards from the row that startPage sets. Of the game only the console
 * is used.
 */
#include "records/about.h"

#include "career/game.h"
#include "console/keys.h"
#include "console/printing.h"
#include "console/title_bar.h"

namespace {

// The first page: a notice at the upper right, centred on column 65, then name, authors,
// rights and the terms of the licence (the MIT licence, as in the file LICENSE).
constexpr PlacedText kNamePage[] = {
    {5, 60, "distribuere"},
    {6, 64, "per"},
    {7, 57, "licentia MIT, anno"},
    {8, 63, "2026"},
    {5, 7, "VORTAN, versio " VORTAN_VERSION},
    {7, 7, "hoc scripsit sodalitas VORTANis."},
    {8, 7, "2026 - sodalitas VORTANis"},
    {10, 7, "iura auctorum :"},
    {11, 7, "Copyright 2026"},
    {13, 7, "sodalitas"},
    {20, 7, "licentia MIT: gratis uti, mutare, dare, vendere nota servata"},
    {21, 7, "licet !"},
};

// The thanks, one line each; every line with text begins with six blanks.
constexpr const char* kThanksPage[] = {
    "      gratias agimus",
    "",
    "      lusoribus omnibus",
    "      probatoribus",
    "",
    "      auctoribus operum liberorum:",
    "",
    "      ncurses",
    "      SDL2",
    "      GCC et libstdc++",
    "      LLVM: clang, clang-format, libFuzzer",
    "      CMake",
    "      GoogleTest",
    "      GNU Make",
    "      tmux",
    "      Debian",
    "",
    "      quod opera sua omnibus libere dederunt.",
};

// Twenty lines from row 3 end on row 22, so this page starts one row higher than the thanks; a
// line added here moves the end further down.
constexpr const char* kGreetingsPage[] = {
    "      gratias praecipuas",
    "",
    "      lusoribus primis",
    "      qui errores invenerunt",
    "      et patienter rettulerunt,",
    "",
    "      magistris linguae Latinae,",
    "      sine quibus nemo hodie",
    "      Latine loqueretur.",
    "",
    "      salutationes",
    "",
    "      omnibus candidatis,",
    "      qui VORTANem fieri cupiunt:",
    "      cursum honorum bene currite",
    "      et aetatem L annorum cavete !",
    "",
    "      custodibus terminalium,",
    "      qui versus viginti quinque",
    "      et columnas octoginta servant.",
};

void startPage(Console& c, int firstRow) {
    // Clearing must come before the title bar, which it would wipe out, and the cursor is placed
    // last because the lines print from where it stands.
    clearScreen(c);
    showTitleBar(c);
    moveCursor(c, firstRow, 1);
}

} // namespace

Next showAboutPages(Game& game) {
    Console& c = game.console;
    // No starting row is needed here, since the entries of kNamePage carry their own positions.
    clearScreen(c);
    showTitleBar(c);
    printLayout(c, kNamePage);
    awaitAnyKey(c);

    // Eighteen lines from row 4 end on row 21.
    startPage(c, 4);
    for (const char* line : kThanksPage) printText(c, line, LineEnd::yes);
    awaitAnyKey(c);

    startPage(c, 3);
    for (const char* line : kGreetingsPage) printText(c, line, LineEnd::yes);
    awaitAnyKey(c);
    return statusScreen(ColoursFirst::no);
}
