/*
 * Drives the games screen with scripted keys and checks the order it builds, the verdict on the
 * show and what both do to the career. Most tests type an order, then either hold or cancel it,
 * which returns to the main menu, or let the keys run out so that the half-made order can be
 * inspected. The order and its score live in the game, not in the screen call, so later calls on
 * the same game go on from what earlier ones left. Recording devices serve the tests that look at
 * notices, boxes and times, because a later redraw wipes them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "activities/games.h"
#include "activities/games_verdict.h"
#include "console/sound.h"
#include "game_fixture.h"
#include "game_loop.h"

namespace {

// Keys of the games screen: a kind ("1" gladiators, "2" lions, "3" bears, "5" elephants),
// then "1" add or "2" remove, then the typed count.
std::string add(char kind, std::string_view heads) {
    // The braces make a two-character string of the kind and the action; parentheses would ask for
    // a repeat count instead. Ordering 24 lions is add('2', "24"), which gives "2124" and a
    // carriage return.
    return std::string{kind, '1'} + std::string(heads) + "\r";
}
std::string removeHeads(char kind, std::string_view heads) {
    return std::string{kind, '2'} + std::string(heads) + "\r";
}
// Holding and cancelling are single keys, with no carriage return after them.
constexpr std::string_view kHold = "6";
constexpr std::string_view kCancel = "7";

// Runs the screen on the typed keys and returns once it waits for a key that is not there.
void playUntilKeysRunOut(Game& game) {
    // The exception leaves the order in game.gamesOrder, so a test can type more keys and call
    // this again to continue the same order.
    EXPECT_THROW(enterGames(game), HeadlessOutOfKeys);
}

// The first screen shown with the text on the row, or nullptr.
const Screen* firstScreenWith(const RecordingDevice& device, int row, std::string_view text) {
    // The result points into device.shown, so it is good only until the device records another
    // screen: the vector may move its elements as it grows.
    for (const Screen& s : device.shown)
        if (rowText(s, row).find(text) != std::string::npos) return &s;
    return nullptr;
}

// Notices and the rude box blink red on blue.
void expectBlinkingRed(const Screen* screen, int row, int column) {
    // A failed ASSERT leaves only this helper, not the calling test, which is why callers that go
    // on to use the pointer assert it themselves.
    ASSERT_NE(screen, nullptr);
    const Cell& cell = screen->at(row, column);
    EXPECT_TRUE(cell.blink);
    EXPECT_EQ(cell.foreground, 4);
    EXPECT_EQ(cell.background, 1);
}

// One order and its expected outcome. The counts repeat what the order string types, because the
// test also judges them directly, without the screen; the two must be kept in step.
struct ShowCase {
    const char* name;
    std::string order;
    float gladiators, lions, bears, elephants;
    // The price of the whole order: 12 gladiators at 500, 2 lions at 300 and a bear at 320 make
    // 6920, and an elephant adds 600.
    float total;
    float score;
    float gain; // the authority won: 0 on jeers
    // Kept apart from the gain, since a show can be applauded and still win nothing, as the first
    // row does with a score of 2.
    bool applause;
};

// The worked shows: the mix decides between the balanced, middle and unbalanced formulas.
const ShowCase kShows[] = {
    {"balanced, gain 0", add('1', "4") + add('2', "1"), 4, 1, 0, 0, 2300, 2, 0, true},
    {"balanced", add('1', "12") + add('2', "2") + add('3', "1"), 12, 2, 1, 0, 6920, 7, 1, true},
    {"elephant bonus", add('1', "100") + add('2', "24") + add('5', "1"), 100, 24, 0, 1, 57800, 65,
     13, true},
    {"gain capped at 20", add('1', "200") + add('2', "50"), 200, 50, 0, 0, 115000, 116, 20, true},
    {"middle", add('1', "35") + add('2', "10"), 35, 10, 0, 0, 20500, 19.5f, 3, true},
    {"ratio 1.5 is unbalanced", add('1', "30") + add('2', "10"), 30, 10, 0, 0, 18000, 14, 2, true},
    {"ratio 3 is unbalanced", add('1', "30") + add('2', "5"), 30, 5, 0, 0, 16500, 13, 2, true},
    {"gladiators alone", add('1', "10"), 10, 0, 0, 0, 5000, 5, 0, false},
    {"animals alone", add('2', "3") + add('5', "2"), 0, 3, 0, 2, 2100, 0, 0, false},
};

// In the two rows named for a ratio, that ratio is the gladiators over twice the animals: 30 / 20
// is 1.5 and 30 / 10 is 3. The balanced rows have four gladiators to each animal, which gives 2 by
// the same reckoning.
TEST(Games, AShowCostsItsTotalAndGainsAuthorityByItsBalance) {
    for (const ShowCase& show : kShows) {
        SCOPED_TRACE(show.name);
        TestGame t;
        CareerState& career = t.game.career;
        career.money = 200000;
        career.age = 20;
        career.goldPrice = 750;
        t.device.typeText(show.order + std::string(kHold));
        EXPECT_EQ(enterGames(t.game).screen, ScreenId::mainMenu);
        // Exact comparison works because these sums are whole numbers small enough for a float to
        // hold exactly.
        EXPECT_EQ(career.money, 200000 - show.total);
        EXPECT_EQ(career.authority, show.gain);
        EXPECT_EQ(career.age, 20.25f);
        EXPECT_EQ(career.goldPrice, 750) << "the games pass a quarter without a price drift";
        EXPECT_EQ(t.row(7).substr(6, 14), "ludos apparas ");
        const std::string verdict = show.applause
                                        ? "spectatores laeti applaudunt !"
                                        : "... spectatores autem ludos tuos ridiculos putant.";
        EXPECT_EQ(t.row(10).substr(6, verdict.size()), verdict);
        const GamesOrder& o = t.game.gamesOrder;
        EXPECT_EQ(o.gladiatorCount + o.lionCount + o.bearCount + o.elephantCount, 0);
        EXPECT_EQ(o.orderTotal, 0);
        // Jeers leave the score in the order for the next show, while applause resets it.
        EXPECT_EQ(o.showScore, show.applause ? 0 : show.score);

        // The score itself, which an applauded show clears again.
        GamesOrder order;
        // A fresh order starts without a carried score, so the result depends on these counts
        // alone.
        order.gladiatorCount = show.gladiators;
        order.lionCount = show.lions;
        order.bearCount = show.bears;
        order.elephantCount = show.elephants;
        EXPECT_EQ(judgeShow(order), show.applause ? Verdict::applause : Verdict::jeers);
        EXPECT_EQ(order.showScore, show.score);
        if (show.applause) {
            EXPECT_EQ(order.authorityGain, show.gain);
        }
    }
}

// Ten gladiators alone score 5 and are jeered. The same order again is applauded only because that
// 5 was kept, and the applause then uses it up.
TEST(Games, AJeeredScoreCarriesIntoTheNextShow) {
    TestGame t;
    CareerState& career = t.game.career;
    career.money = 20000;
    t.device.typeText(add('1', "10") + std::string(kHold));
    enterGames(t.game);
    EXPECT_EQ(t.game.gamesOrder.showScore, 5);
    EXPECT_EQ(career.authority, 0);

    t.device.typeText(add('1', "10") + std::string(kHold));
    enterGames(t.game);
    EXPECT_EQ(t.row(10).substr(6, 30), "spectatores laeti applaudunt !");
    EXPECT_EQ(career.authority, 1);
    EXPECT_EQ(career.money, 10000);
    EXPECT_EQ(t.game.gamesOrder.showScore, 0);

    // Animals without gladiators are jeered and leave a kept score alone.
    t.game.gamesOrder.showScore = 5;
    // A thousand lions cost 300000, hence the larger purse before the show is held.
    t.device.typeText(add('2', "1000") + std::string(kHold));
    career.money = 1e6f;
    enterGames(t.game);
    EXPECT_EQ(t.game.gamesOrder.showScore, 5);
    EXPECT_EQ(career.authority, 1);
}

// The virtual time at which a row first showed the text, or -1.
std::int64_t firstShown(const RecordingDevice& device, int row, std::string_view text) {
    // shown and shownAt grow together in the recording device, so one index serves both.
    for (std::size_t i = 0; i < device.shown.size(); ++i)
        if (rowText(device.shown[i], row).find(text) != std::string::npos) return device.shownAt[i];
    return -1;
}

// The games tune plays to its last note, then the show lasts four seconds; a key typed
// meanwhile ends them early and is what the main menu reads next.
TEST(Games, TheShowLastsFourSecondsAfterItsTuneUnlessAKeyEndsIt) {
    constexpr std::size_t kGamesTuneEntries = 36;
    constexpr std::size_t kSirenEntries = 146;
    constexpr std::string_view kJeers = "... spectatores autem ludos tuos ridiculos putant.";
    for (bool keyDuringTheShow : {false, true}) {
        SCOPED_TRACE(keyDuringTheShow ? "a key ends the show" : "the show runs its time");
        RecordingGame recorded;
        RecordingDevice& device = recorded.device;
        Game& game = recorded.game;
        game.career.money = 5000;
        // Ten gladiators cost 5000, exactly the money at hand, and without animals they are sure
        // to be jeered.
        device.typeText(add('1', "10") + std::string(kHold));
        constexpr std::int64_t kKeyAt = 9'000'000; // about two seconds into the show
        if (keyDuringTheShow) {
            // The "f" must both end the show and reach the main menu, where it asks to quit; the
            // "i" a microsecond later confirms. If the show swallowed the "f", the run would not
            // end with the farewell.
            device.typeKeyAt(kKeyAt, "f");
            device.typeKeyAt(kKeyAt + 1, "i");
            EXPECT_EQ(runGame(game, {ScreenId::games}), 0);
            EXPECT_EQ(rowText(game.console.screen, 1).substr(0, 27), "VORTANem finisti...   Ave !");
        } else {
            EXPECT_EQ(enterGames(game).screen, ScreenId::mainMenu);
        }
        const std::vector<SoundedTone>& sounded = recorded.tones.sounded();
        ASSERT_EQ(sounded.size(), kGamesTuneEntries + kSirenEntries);
        // The start of the tune's last entry, not its end: the four seconds are counted from here.
        const std::int64_t lastNote = sounded[kGamesTuneEntries - 1].startMicros;
        // These two guards prove that the key falls inside the show. Should the tune's length
        // change, they fail first and point to kKeyAt rather than to the verdict's time.
        ASSERT_LT(lastNote, kKeyAt);
        ASSERT_GT(lastNote + 4'000'000, kKeyAt);
        const std::int64_t verdict = firstShown(device, 10, kJeers);
        EXPECT_EQ(verdict, keyDuringTheShow ? kKeyAt : lastNote + 4'000'000);
        // Finding the line with its cost also proves that the shorter text below was shown, so the
        // next check cannot pass on a -1.
        EXPECT_GE(firstShown(device, 7, "ludos apparas  5000 HS ..."), 0);
        EXPECT_LE(firstShown(device, 7, "ludos apparas "), sounded.front().startMicros);
        EXPECT_EQ(sounded[kGamesTuneEntries].startMicros, verdict) << "the siren follows the line";
    }
}

// This is the order of the elephant bonus row, which gains 13: 95 + 13 would be 108 without the
// limit.
TEST(Games, AuthorityStopsAtOneHundred) {
    TestGame t;
    t.game.career.money = 200000;
    t.game.career.authority = 95;
    t.device.typeText(add('1', "100") + add('2', "24") + add('5', "1") + std::string(kHold));
    enterGames(t.game);
    EXPECT_EQ(t.game.career.authority, 100);
}

// The setup and the refused keys are typed in separate runs, so the state between them can be
// recorded.
struct RefusalCase {
    const char* name;
    std::string setup; // accepted keys before the refused request
    std::string refused;
    float money;
};

// Every refusal shows the notice and leaves the order and the money as they were, including
// counts so large that their cost or the total would overflow.
const RefusalCase kRefusals[] = {
    {"negative count", add('2', "2"), add('2', "-1"), 1000},
    {"removing more than ordered", add('3', "2"), removeHeads('3', "3"), 1000},
    {"negative removal", add('3', "2"), removeHeads('3', "-1"), 1000},
    {"holding more than the money", add('1', "2") + add('2', "1"), std::string(kHold), 1000},
    {"a cost beyond any float", add('2', "2"), add('1', "3E38"), 1000},
    {"a total beyond any float", add('1', "6E35"), add('1', "6E35"), 1000},
};

// The overflow rows work by the price of 500 a gladiator. A count of 3E38 is still a float, but
// its cost is not. A count of 6E35 costs 3E38, which fits, and a second one takes the total to
// 6E38, past the largest float of about 3.4E38. The first one is accepted despite the 1000 in
// hand, since money is checked on holding, not on adding.
TEST(Games, RefusalsChangeNothing) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        RecordingGame recorded;
        RecordingDevice& device = recorded.device;
        Game& game = recorded.game;
        game.career.money = c.money;
        device.typeText(c.setup);
        playUntilKeysRunOut(game);
        // A copy, not a reference, or it would follow the changes it is meant to reveal.
        const GamesOrder before = game.gamesOrder;
        const int bellsBefore = device.bells;

        device.typeText(c.refused);
        playUntilKeysRunOut(game);
        const GamesOrder& after = game.gamesOrder;
        EXPECT_EQ(after.gladiatorCount, before.gladiatorCount);
        EXPECT_EQ(after.lionCount, before.lionCount);
        EXPECT_EQ(after.bearCount, before.bearCount);
        EXPECT_EQ(after.orderTotal, before.orderTotal);
        EXPECT_EQ(game.career.money, c.money);
        EXPECT_EQ(device.bells - bellsBefore, 2);
        const Screen* notice = firstScreenWith(device, 18, "non fieri potest !");
        ASSERT_NE(notice, nullptr);
        // Strings count from 0 and screen columns from 1, so offset 49 is the column 50 checked
        // below.
        EXPECT_EQ(rowText(*notice, 18).substr(49, 18), "non fieri potest !");
        expectBlinkingRed(notice, 18, 50);
        EXPECT_EQ(game.console.screen.at(18, 50).character, ' ') << "the redraw wipes the notice";
    }
}

// Removing all that was ordered is allowed, and so are fractions: 2.5 elephants at 600 make 1500.
// That is more than the 1000 at hand, yet no bell rings while the order is only being made.
TEST(Games, AcceptedEdgesOfTheOrder) {
    TestGame t;
    t.game.career.money = 1000;
    t.device.typeText(add('3', "2") + removeHeads('3', "2") + add('5', "2.5"));
    playUntilKeysRunOut(t.game);
    const GamesOrder& o = t.game.gamesOrder;
    EXPECT_EQ(o.bearCount, 0);
    EXPECT_EQ(o.elephantCount, 2.5f);
    EXPECT_EQ(o.orderTotal, 1500);
    EXPECT_EQ(t.row(12).substr(60, 5), " 2.5 ");
    EXPECT_EQ(t.row(16).substr(60, 6), " 1500 ");
    EXPECT_EQ(t.device.bells, 0);

    // An order that costs exactly all the money is held.
    t.device.typeText(removeHeads('5', "2.5") + add('1', "2") + std::string(kHold));
    // Two gladiators cost exactly 1000, so the limit on holding is inclusive.
    EXPECT_EQ(enterGames(t.game).screen, ScreenId::mainMenu);
    EXPECT_EQ(t.game.career.money, 0);
}

// The order costs 5000 of the 7000 and could have been held, so only the cancelling explains the
// untouched money. The age shows that no quarter passes either.
TEST(Games, CancellingSpendsNothingAndKeepsTheScore) {
    TestGame t;
    t.game.career.money = 7000;
    t.game.career.age = 30;
    t.game.gamesOrder.showScore = 5;
    t.device.typeText(add('1', "10") + std::string(kCancel));
    EXPECT_EQ(enterGames(t.game).screen, ScreenId::mainMenu);
    EXPECT_EQ(t.game.career.money, 7000);
    EXPECT_EQ(t.game.career.age, 30);
    EXPECT_EQ(t.game.gamesOrder.gladiatorCount, 0);
    EXPECT_EQ(t.game.gamesOrder.orderTotal, 0);
    EXPECT_EQ(t.game.gamesOrder.showScore, 5);
}

// The "4" takes effect by itself, with no add or remove key and no count after it.
TEST(Games, TheFourthKindOnlyShowsARudeBox) {
    RecordingGame recorded;
    RecordingDevice& device = recorded.device;
    Game& game = recorded.game;
    device.typeText("4");
    playUntilKeysRunOut(game);
    EXPECT_EQ(device.bells, 5);
    const Screen* box = firstScreenWith(device, 11, "* plane deliras !!! abi in malam crucem !  *");
    ASSERT_NE(box, nullptr);
    // The box covers row 11, where the fourth kind's own line stands, so finding that line again
    // below shows that the box was drawn over.
    for (int row : {10, 11, 12}) {
        EXPECT_EQ(rowText(*box, row).substr(14, 44),
                  row == 11 ? "* plane deliras !!! abi in malam crucem !  *"
                            : "*                                          *");
        expectBlinkingRed(box, row, 15);
    }
    // The full draw follows, with the fourth kind's count still 0.
    EXPECT_EQ(rowText(game.console.screen, 11).substr(7, 15), "4 - ursi ludani");
    EXPECT_EQ(rowText(game.console.screen, 11).substr(60, 3), " 0 ");
    EXPECT_EQ(game.gamesOrder.fourthKindCount, 0);
}

// Counts of one digit, two digits and a fraction, typed out of the list's order, exercise the
// alignment of the columns.
TEST(Games, OrderScreenLooksAsLaidOut) {
    TestGame t;
    t.device.typeText(add('1', "4") + add('5', "2.5") + add('2', "12"));
    playUntilKeysRunOut(t.game);
    expectGoldenScreen(t.text(), "games_order.txt");
    // The golden comparison receives only a string, so the colours of a count are checked on the
    // screen's cell.
    EXPECT_EQ(t.screen().at(8, 61).foreground, 7);
    EXPECT_EQ(t.screen().at(8, 61).background, 1);
}

} // namespace
