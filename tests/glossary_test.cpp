#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game_fixture.h"
#include "game_loop.h"
#include "glossary/glossary.h"

namespace {

// A run through some screens on scripted keys and dice, from a career set up for them.
struct Tour {
    const char* name;
    ScreenId start;
    std::function<void(CareerState&)> setUp;
    std::string keys;
    std::vector<int> dice;
};

void seasoned(CareerState& c) {
    c.fullName = "Gaius Brutus";
    c.vocativeName = "Gai Brute";
    c.money = 300000;
    c.age = 40;
    c.rhetoric = 50;
    c.philosophy = 50;
    c.authority = 50;
    c.lastOffice = "quaestor";
}

void unskilled(CareerState& c) {
    seasoned(c);
    c.rhetoric = 0;
    c.philosophy = 0;
    c.lastOffice = "nullum";
    c.age = 20;
    c.money = 1000;
}

// Quarters in which no price moves.
std::vector<int> quietQuarters(int quarters) {
    std::vector<int> dice;
    for (int i = 0; i < quarters; ++i) dice.insert(dice.end(), {4, 4, 6});
    return dice;
}

const Tour kTours[] = {
    {"the intro", ScreenId::intro, [](CareerState&) {}, "", {}},
    // Brutus is mocked (die 9: Lapsus); the answers go right and wrong in turn.
    {"the examination",
     ScreenId::examination,
     [](CareerState&) {},
     "xBrutus\rxGaius\rx1\rx5\rx6\rx1\rx1\rx\rx4\rx1\rx3\rx",
     {9}},
    {"the menus and their refusals",
     ScreenId::mainMenu,
     unskilled,
     // the forum: every good bought and sold, a sale refused, then one left by a negative number
     "1111\r121\r211\r221\r311\r329999\r-1\r334"
     // numbers the line entry refuses: too large, and not whole where a mark asks for it
     "1111e99\r1.5%\r0\r4"
     // the status screen of a career without an office
     "74"
     // a year of study of either skill refused for want of money
     "23"
     // the professions refuse the unskilled, the elections the young
     "61 x51525354"
     // the quit dialog, declined
     "fn",
     {}},
    {"the study offers", ScreenId::mainMenu, seasoned, "2n3n", {}},
    {"the games",
     ScreenId::games,
     seasoned,
     // every kind added and removed, a removal refused, the fourth kind, and a show held
     "11200\r12\r2150\r221\r31\r32\r451\r52\r529\r136",
     {}},
    {"jeered games", ScreenId::games, seasoned, "511\r6", {}},
    {"games too dear", ScreenId::games, unskilled, "1199\r6", {}},
    {"a cancelled order", ScreenId::games, seasoned, "1110\r7", {}},
    {"the professions", ScreenId::professions, seasoned, "1 ", quietQuarters(8)},
    {"the author", ScreenId::professions, seasoned, "2 ", quietQuarters(8)},
    {"the quaestorship won", ScreenId::elections,
     [](CareerState& c) {
         seasoned(c);
         c.lastOffice = "nullum";
     },
     "1", quietQuarters(4)},
    {"the praetorship lost",
     ScreenId::elections,
     [](CareerState& c) {
         seasoned(c);
         c.authority = 0;
     },
     "2",
     {}},
    {"the praetorship won", ScreenId::elections, seasoned, "2", quietQuarters(4)},
    {"the top office lost",
     ScreenId::elections,
     [](CareerState& c) {
         seasoned(c);
         c.lastOffice = "praetor";
         c.age = 45;
     },
     "3",
     {}},
    {"the quaestorship lost",
     ScreenId::elections,
     [](CareerState& c) {
         seasoned(c);
         c.lastOffice = "nullum";
         c.authority = c.rhetoric = c.philosophy = 0;
     },
     "1",
     {}},
    {"the status screen, saving, loading, the about pages", ScreenId::mainMenu, seasoned,
     "72ludus\r"
     "71ludus\r"
     "71nullus\r"
     "72longissimus\r"
     "73xxx"
     "4"
     "89"
     "fi",
     quietQuarters(5)},
    {"an entry interrupted", ScreenId::forum, seasoned, "11\x03", {}},
    {"death",
     ScreenId::mainMenu,
     [](CareerState& c) {
         seasoned(c);
         c.age = 51;
     },
     "x",
     {}},
    {"victory", ScreenId::victory, seasoned, "x", {}},
};

// What the player types, which the screens also show while it is typed.
const std::string_view kTyped[] = {"Gaius", "Brutus", "ludus", "nullus", "longissimus"};

// Names, and the rest of the screens that is no Latin to gloss.
const std::set<std::string, std::less<>> kNotLatin = {
    // the names the game makes of the player's, the folder of saved games and their ending
    "Gai", "Brute", "ludi", "vrt",
    // the exponent of a typed number
    "e",
    // the joke name the die chose, said to the player, and the maker of the games
    "Lapsus", "Lapse", "Durire", "Razivoruzedov",
    // the main menu's key letter, and words the box of the fourth kind of bear cuts short
    "F", "urs", "ele",
    // the examination's names, and the German joke among the figures of speech
    "Hieronymus", "Pius", "X", "Rubricastellaunus", "Caesar", "Seneca", "Cicero",
    "Undankistderweltenlon",
    // the free works of the about pages, by their names
    "ncurses", "SDL", "GCC", "libstdc", "LLVM", "clang", "format", "libFuzzer", "CMake",
    "GoogleTest", "GNU", "Make", "tmux", "Debian", "Copyright", "MIT",
    // the load dialog's mark of a folder
    "DIR"};

// Keeps each screen whose text differs from the one kept before: the intro's sweep presents
// thousands of frames of the same text.
struct TextRecordingDevice : HeadlessDevice {
    std::vector<Screen> shown;
    void present(const Screen& screen) override {
        const auto sameText = [&screen](const Screen& kept) {
            for (std::size_t i = 0; i < screen.cells.size(); ++i)
                if (kept.cells[i].character != screen.cells[i].character) return false;
            return true;
        };
        if (shown.empty() || !sameText(shown.back())) shown.push_back(screen);
        HeadlessDevice::present(screen);
    }
};

bool typed(std::string_view word) {
    for (std::string_view input : kTyped)
        if (input.starts_with(word)) return true;
    return false;
}

std::vector<Screen> shownOnTour(const Tour& tour) {
    DevicesAndGame<TextRecordingDevice> run;
    tour.setUp(run.game.career);
    run.device.typeText(tour.keys);
    for (int result : tour.dice) run.dice.rig({result});
    try {
        runGame(run.game, {tour.start});
    } catch (const HeadlessOutOfKeys&) {
    }
    // The last screen of a game that ended stays on the terminal, shown or not.
    run.device.present(run.game.console.screen);
    return run.device.shown;
}

// The words of a line that no entry found there.
std::vector<std::string> unglossedWords(std::string_view line) {
    std::vector<std::string> words;
    std::vector<bool> glossed(line.size(), false);
    for (const GlossedSpan& span : glossLine(line))
        for (std::size_t i = span.start; i < span.start + span.length; ++i) glossed[i] = true;
    for (std::size_t at = 0; at < line.size();) {
        if (!isGlossaryLetter(static_cast<unsigned char>(line[at]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        bool covered = true;
        for (; end < line.size() && isGlossaryLetter(static_cast<unsigned char>(line[end])); ++end)
            covered = covered && glossed[end];
        if (!covered) words.emplace_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// Every Latin word of every screen the tours show is in an entry found there, and every entry
// is found on some screen: a text changed in the game shows up here on either side.
TEST(Glossary, CoversEveryWordOfEveryScreenAndNoMore) {
    std::set<const GlossaryEntry*> found;
    for (const Tour& tour : kTours) {
        const std::vector<Screen> shown = shownOnTour(tour);
        EXPECT_GT(shown.size(), 1u) << tour.name;
        for (const Screen& screen : shown) {
            for (int row = 1; row <= kScreenRows; ++row) {
                const std::string line = rowText(screen, row);
                for (const GlossedSpan& span : glossLine(line)) found.insert(span.entry);
                for (const std::string& word : unglossedWords(line))
                    if (!kNotLatin.contains(word) && !typed(word))
                        ADD_FAILURE() << tour.name << ": \"" << word << "\" is in no entry:\n"
                                      << line;
            }
        }
    }
    for (const GlossaryEntry& entry : glossary())
        EXPECT_TRUE(found.contains(&entry)) << "no screen shows \"" << entry.latin << "\"";
}

std::vector<std::string_view> latinOf(const std::vector<GlossedSpan>& spans) {
    std::vector<std::string_view> latin;
    for (const GlossedSpan& span : spans) latin.push_back(span.entry->latin);
    return latin;
}

// At each word the longest entry that begins there and ends where a word ends.
TEST(Glossary, FindsTheLongestWholeEntryAtEachWord) {
    struct Case {
        std::string_view line;
        std::vector<std::string_view> latin;
    };
    const Case cases[] = {
        {"          1 - forum                              aetas:  16 ", {"forum", "aetas"}},
        {"          forum romanum", {"forum romanum"}},
        {"       spes praetoriae potestatis vana est.", {"spes praetoriae potestatis vana est."}},
        {"VORTANem finisti...   Ave !", {"VORTANem finisti...", "Ave !"}},
        {"* plane deliras !!! abi in malam crucem !  *",
         {"plane deliras !!! abi in malam crucem !"}},
        {"forumque aurumaurum xaurum", {}},
        {"Unvertr\u00e4gliche Datentypen", {"Unvertr\u00e4gliche Datentypen"}},
        {"\u00dcberlaufen", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(latinOf(glossLine(c.line)), c.latin) << c.line;

    const std::vector<GlossedSpan> spans = glossLine("      ebur:     0 HS");
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].start, 6u);
    EXPECT_EQ(spans[1].start, 18u);
    EXPECT_EQ(spans[1].length, 2u);
}

TEST(Glossary, NamesEachEntryOfAScreenOnceInReadingOrder) {
    TestGame t;
    Screen& screen = t.game.console.screen;
    const auto put = [&screen](int row, int column, std::string_view text) {
        for (char ch : text) screen.at(row, column++).character = static_cast<std::uint8_t>(ch);
    };
    put(3, 40, "ebur");
    put(5, 1, "aurum");
    put(5, 20, "ebur aurum");
    std::vector<std::string_view> latin;
    for (const GlossaryEntry* entry : glossScreen(screen)) latin.push_back(entry->latin);
    EXPECT_EQ(latin, (std::vector<std::string_view>{"ebur", "aurum"}));
}

} // namespace
