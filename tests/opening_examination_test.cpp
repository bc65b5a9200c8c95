/*
 * Plays the opening examination on a headless game and checks its pages, the career values it
 * leaves, the bells and the tunes. Each test rigs the die and types a whole key script before the
 * run, since runExamination reads both as it goes. Where a page is to be looked at, the script
 * stops short: the run then ends with HeadlessOutOfKeys and the screen stays as the player would
 * see it. Otherwise the script reaches the end and the returned Next and the career are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/tunes.h"
#include "console/graphics.h"
#include "console/music_string.h"
#include "console/pauses.h"
#include "console/sound.h"
#include "game_fixture.h"
#include "opening/examination.h"
#include "records/saved_game.h"

namespace {

// Keys that answer every page: text lines end with Enter, "any key" pages take one "x".
std::string line(const std::string& text) {
    return text + "\r";
}
constexpr const char* kAnyKey = "x";

std::string answers(const std::vector<std::string>& nine) {
    std::string keys;
    // The entry brings up the verdict, and the extra key leaves it. An answer of one character
    // thus costs three keys, an empty one two.
    for (const std::string& a : nine) keys += line(a) + kAnyKey;
    return keys;
}

// Runs the examination until it waits for a key the script does not have.
void runUntilWaiting(TestGame& t) {
    // An examination that returns normally fails here, so a script with too many keys is noticed.
    EXPECT_THROW(runExamination(t.game), HeadlessOutOfKeys);
}

std::string trimmedRow(const TestGame& t, int row) {
    std::string text = t.row(row);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased and the result is empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The keys up to the entry of the question with the given number (0: the first rhetoric one),
// for the family name Brutus and the first name Zedevo, the questions before it answered right.
std::string keysToQuestion(int question) {
    // The first four belong to rhetoric, the last five to literature and philosophy. The number
    // may run from 0 to 9; 9 takes the whole list and so plays the examination to its end.
    const std::vector<std::string> right = {"1", "2", "6", "6", "1", "5", "4", "7", "3"};
    // The first x leaves the start page, the second the mocking of the family name, the third the
    // entry of the first name. For question 1 the script goes on with "1", Enter and x, and then
    // waits at the second rhetoric question.
    return "x" + line("Brutus") + kAnyKey + line("Zedevo") + kAnyKey +
           answers({right.begin(), right.begin() + question});
}

TEST(ExaminationPages, LookAsLaidOut) {
    struct Page {
        const char* keys;
        const char* golden;
    };
    const Page pages[] = {
        {"", "opening_exam_start.txt"},
        {"x", "opening_family_name.txt"},
        {"xBrutus\r", "opening_mocking.txt"},
        {"xBrutus\rxZedevo\rx", "opening_rhetoric_third.txt"},
    };
    // A fresh game for each page keeps the screen and the die of one script out of the next. The
    // first two scripts end before the joke name is drawn, so their rigged 9 stays unused.
    for (const Page& page : pages) {
        TestGame t;
        t.dice.rig({9}); // Lapsus
        t.device.typeText(page.keys);
        runUntilWaiting(t);
        expectGoldenScreen(t.text(), page.golden);
        EXPECT_EQ(t.screen().at(5, 13).foreground, 9);
        EXPECT_EQ(t.screen().at(5, 13).background, 0);
    }
}

TEST(ExaminationPages, TheThirdRhetoricQuestionAddressesThePlayerOnTheHeadingsRow) {
    TestGame t;
    t.dice.rig({9});
    t.device.typeText("xBrutus\rxZedevo\rx");
    runUntilWaiting(t);
    // The 55 columns are the indent of 6 and the 49 characters of the sentence. The joke name
    // Lapsus appears in its vocative, Lapse.
    EXPECT_EQ(t.row(7).substr(0, 55), "      quae ornamenta orationis, carissime Zedevo Lapse,");
    EXPECT_EQ(t.game.career.fullName, "Zedevo Lapsus");
    EXPECT_EQ(t.game.career.vocativeName, "Zedevo Lapse");
}

TEST(ExaminationPages, EachQuestionShowsItsHeadingLabelAndLines) {
    struct Page {
        const char* heading;
        const char* label;
        const char* row7;
        const char* row8;
        const char* row10;
    };
    const char* const figures = "quae ornamenta orationis";
    const char* const asks = "condita est in illa sententia ?";
    // The order is that of the questions, because the same index picks the page here and the
    // number of answers in keysToQuestion.
    const Page pages[] = {
        {"rhetorica", "quaestio tertia:", "quae ornamenta orationis, carissime Zedevo Lapse,", asks,
         "veni, vidi, vici"},
        {"rhetorica", "quaestio quarta:", figures, asks, "Quod licet Iovi, non licet bovi."},
        {"rhetorica", "quaestio quinta:", figures, asks, "Sacer intra nos spiritus sedet"},
        {"rhetorica", "quaestia sexta:", figures, asks, "In eam ferentur omnia suo nutu pondera"},
        {"literatura/philosophia", "quaestio prima:", "quis vertit libros sacros", "in Latinum ?",
         ""},
        {"literatura/philosophia",
         "secunda qaestio:", "a quo libri 'De Bello Gallico'conscripti sunt ?", "", ""},
        {"literatura/philosophia", "tertia quaestio:", "quis vertit 'Asterix apud Gothos'",
         "in Latinum ?", ""},
        {"literatura/philosophia",
         "quarta quaestio:", "a quo libri 'De re publica'conscripti sunt?", "", ""},
        {"literatura/philosophia",
         "quinta quaestio:", "a quo 'Summa contra Gentiles'conscripta est ?", "", ""},
    };
    // The rhetoric list has six entries; its empty seventh makes the test check that the row below
    // the list is blank.
    const std::string lists[][7] = {
        {"1 - Alliteration", "2 - Homoioteleuton", "3 - Undankistderweltenlon", "4 - Polysyndeton",
         "5 - Paradoxon", "6 - Hyperbaton", ""},
        {"1 - Hieronymus", "2 - pontifex Pius X", "3 - Thomas de Aquino", "4 - Rubricastellaunus",
         "5 - Caesar", "6 - Seneca", "7 - Cicero"},
    };
    const std::string indent(6, ' ');
    for (int question = 0; question < 9; ++question) {
        const Page& page = pages[question];
        TestGame t;
        t.dice.rig({9}); // Lapsus
        t.device.typeText(keysToQuestion(question));
        runUntilWaiting(t);
        EXPECT_EQ(trimmedRow(t, 2), indent + page.heading) << question;
        EXPECT_EQ(trimmedRow(t, 5), indent + page.label) << question;
        EXPECT_EQ(trimmedRow(t, 7), indent + page.row7) << question;
        // An empty expectation stands for a blank row. It must not get the indent, because
        // trimmedRow never returns trailing blanks and six of them could not match.
        EXPECT_EQ(trimmedRow(t, 8), *page.row8 ? indent + page.row8 : "") << question;
        EXPECT_EQ(trimmedRow(t, 10), *page.row10 ? indent + page.row10 : "") << question;
        const bool rhetoric = question < 4;
        // The rhetoric list covers rows 13 to 18 with a blank row 19, the other one rows 11 to 17.
        const int listTop = rhetoric ? 13 : 11;
        for (int i = 0; i < 7; ++i) {
            const std::string& item = lists[rhetoric ? 0 : 1][i];
            EXPECT_EQ(trimmedRow(t, listTop + i), item.empty() ? "" : indent + item) << question;
        }
        EXPECT_EQ(trimmedRow(t, 20), indent + "?") << question;
        // Columns count from 1, so column 7 is the question mark behind the indent of six.
        EXPECT_EQ(t.screen().at(20, 7).foreground, 9);
    }
}

// Each verdict stands on the row below the entry, above the prompt for a key.
TEST(ExaminationPages, VerdictsFollowTheEntry) {
    struct Case {
        int question;
        const char* answer;
        const char* verdict;
        int bells;
    };
    // The two groups word their praise differently: rhetoric ends it with an exclamation mark,
    // philosophy does not. A wrong answer rings the bell twice, and an empty entry counts as
    // wrong.
    const Case cases[] = {
        {0, "1", "      ita est !", 0},
        {3, "5", "      erravisti, quod valde doleo !", 2},
        {4, "1", "      ita est", 0},
        {8, "", "      erravisti, quod valde doleo !", 2},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.dice.rig({9});
        // No key follows the answer, so the run stops while the verdict is still on the screen.
        t.device.typeText(keysToQuestion(c.question) + line(c.answer));
        runUntilWaiting(t);
        // With an empty answer the blank after the question mark is trimmed away too, so the
        // expected entry ends at the mark.
        const std::string entry = *c.answer ? "      ? " + std::string(c.answer) : "      ?";
        EXPECT_EQ(trimmedRow(t, 20), entry) << c.question;
        EXPECT_EQ(trimmedRow(t, 21), c.verdict) << c.question;
        EXPECT_EQ(trimmedRow(t, 23), "      preme RETURNum !") << c.question;
        EXPECT_EQ(t.device.bells, c.bells) << c.question;
    }
}

TEST(Examination, EveryDrawOfTheDieHasItsJokeName) {
    const char* const jokeNames[] = {
        "Haudraufundschlus", "Nimmdenbus",    "Apfelmus", "Nichtsalsverdrus", "Emesdus", "Beifus",
        "Handcus",           "Keinentschlus", "Lapsus",   "Ofenaus",
    };
    for (int draw = 1; draw <= 10; ++draw) {
        TestGame t;
        t.dice.rig({draw}); // a die of fewer sides refuses the 10
        // The last key leaves the mocking page, so the run waits at the first name with the joke
        // name already stored.
        t.device.typeText(std::string("x") + line("Brutus") + kAnyKey);
        runUntilWaiting(t);
        EXPECT_EQ(t.game.career.familyName, jokeNames[draw - 1]) << draw;
        // The one rigged draw has been used, so the name came from the die.
        EXPECT_EQ(t.dice.left(), 0u);
    }
}

// "...äh..." comes one pause after the remark, the joke name one pause after that.
TEST(Examination, MockingHesitatesBeforeTheJokeName) {
    RecordingGame recorded;
    RecordingDevice& device = recorded.device;
    Game& game = recorded.game;
    recorded.dice.rig({9});
    device.typeText("x" + line("Brutus"));
    EXPECT_THROW(runExamination(game), HeadlessOutOfKeys);
    const std::string remark = "      multo nobilius est";
    // Each text fills the 80 columns, so remains of an earlier text would be noticed: 24 for the
    // remark plus 56 blanks, then 10 for the hesitation plus 46, then 8 for the name plus 48. The
    // name takes the place of the hesitation.
    const std::string rows[] = {
        remark + std::string(56, ' '),
        remark + "  ...äh..." + std::string(46, ' '),
        remark + " Lapsus." + std::string(48, ' '),
    };
    // -1 means not seen yet. The time of the first picture with the text is kept, and later
    // pictures with the same row don't move it.
    std::int64_t shownAt[3] = {-1, -1, -1};
    for (std::size_t i = 0; i < device.shown.size(); ++i)
        for (int k = 0; k < 3; ++k)
            if (shownAt[k] < 0 && rowText(device.shown[i], 12) == rows[k])
                shownAt[k] = device.shownAt[i];
    const std::int64_t pause = 6000 * kCountPauseStepMicros;
    // If a later row never appeared, its -1 would make the difference negative and fail the
    // comparison with the pause, so the first row is the one that needs its own check.
    ASSERT_GE(shownAt[0], 0);
    EXPECT_EQ(shownAt[1] - shownAt[0], pause);
    EXPECT_EQ(shownAt[2] - shownAt[1], pause);
}

TEST(Examination, FamilyNamesLeadWhereTheyShould) {
    struct Case {
        std::string typed;
        ScreenId leadsTo;
        std::string familyName;
        std::string firstName;
        std::string fullName;
        std::string vocativeName;
        float rhetoric;
        float philosophy;
    };
    // VORTAN is taken in upper, lower or mixed case, but Nero only as written: nero is mocked like
    // an ordinary name. Answering 1 throughout is right for the first question of each group, at 5
    // points each, hence 5 and 5. Varius gets 20 and 25 without being asked, and no vocative.
    const Case cases[] = {
        {"VORTAN", ScreenId::statusScreen, "VORTAN", "", "", "", 0, 0},
        {"vortan", ScreenId::statusScreen, "vortan", "", "", "", 0, 0},
        {"VorTan", ScreenId::statusScreen, "VorTan", "", "", "", 0, 0},
        {"Nero", ScreenId::victory, "Nero", "", "", "", 0, 0},
        {"nero", ScreenId::startCareer, "Beifus", "Gaius", "Gaius Beifus", "Gaius Beife", 5, 5},
        {"Varius", ScreenId::startCareer, "Varius", "Gaius", "Gaius Varius", "", 20, 25},
        {"", ScreenId::startCareer, "Beifus", "Gaius", "Gaius Beifus", "Gaius Beife", 5, 5},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.dice.rig({6}); // Beifus
        // The rest of the script is left over where the examination ends early.
        const bool mocked = c.familyName != c.typed;
        // The key after the family name is sent only if the mocking page appears. Without that
        // page the x would become the first letter of the first name.
        t.device.typeText("x" + line(c.typed) + (mocked ? kAnyKey : "") + line("Gaius") + kAnyKey +
                          answers({"1", "1", "1", "1", "1", "1", "1", "1", "1"}));
        const Next next = runExamination(t.game);
        const CareerState& s = t.game.career;
        EXPECT_EQ(next.screen, c.leadsTo) << c.typed;
        if (c.leadsTo == ScreenId::statusScreen) {
            // Here the whole Next is compared, so the request to set the colours first counts as
            // well as the screen.
            EXPECT_EQ(next, statusScreen(ColoursFirst::yes));
        }
        EXPECT_EQ(s.familyName, c.familyName) << c.typed;
        EXPECT_EQ(s.firstName, c.firstName) << c.typed;
        EXPECT_EQ(s.fullName, c.fullName) << c.typed;
        EXPECT_EQ(s.vocativeName, c.vocativeName) << c.typed;
        EXPECT_EQ(s.rhetoric, c.rhetoric) << c.typed;
        EXPECT_EQ(s.philosophy, c.philosophy) << c.typed;
        EXPECT_EQ(s.money + s.age, 0) << c.typed;
    }
}

TEST(Examination, VariusPassesAfterTheFirstNameWithoutFurtherPages) {
    TestGame t;
    t.dice.rig({1});
    // Varius is not mocked, so his family name is followed directly by the first name.
    t.device.typeText("x" + line("Varius") + line("Gaius") + kAnyKey);
    EXPECT_EQ(runExamination(t.game).screen, ScreenId::startCareer);
    EXPECT_EQ(t.device.keysLeft(), 0u);
    EXPECT_EQ(t.dice.left(), 1u) << "no joke name was drawn";
    EXPECT_EQ(t.device.bells, 0);
    EXPECT_TRUE(t.tones.sounded().empty()) << "no closing tunes";
}

// The full name is cut where it is formed to what a saved game carries, so the name the
// status screen shows is the one a load gives back.
TEST(Examination, TheFullNameIsNeverLongerThanASavedGameCarries) {
    struct Case {
        std::string familyName;
        std::string firstName;
        std::string fullName;
    };
    const std::string first250(250, 'f');
    const std::string first255(255, 'f');
    // The limit is 255 characters. With a first name of 250, the blank and four letters of the
    // family name still fit; with 255 nothing does, not even the blank; 246 + 1 + 6 = 253 stays
    // whole.
    const Case cases[] = {
        {"Varius", first250, first250 + " Vari"},
        {"Varius", first255, first255},
        {"Brutus", first250, first250 + " Beif"}, // the joke name replaces Brutus
        {"Varius", std::string(246, 'f'), std::string(246, 'f') + " Varius"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullName);
        TestGame t;
        t.dice.rig({6}); // Beifus
        const bool mocked = c.familyName != "Varius";
        t.device.typeText("x" + line(c.familyName) + (mocked ? kAnyKey : "") + line(c.firstName) +
                          kAnyKey + answers({"1", "1", "1", "1", "1", "1", "1", "1", "1"}));
        EXPECT_EQ(runExamination(t.game).screen, ScreenId::startCareer);
        // The cut concerns the joined name; the first name itself is kept at full length.
        EXPECT_EQ(t.game.career.firstName, c.firstName);
        EXPECT_EQ(t.game.career.fullName, c.fullName);

        CareerState loaded;
        // A round trip through the saved line shows that saving and loading shorten the name no
        // further.
        ASSERT_TRUE(readSavedGame(savedGameLine(t.game.career), loaded));
        EXPECT_EQ(loaded.fullName, c.fullName);
    }
}

// Both closing tunes are queued in the background: the career starts while they sound.
TEST(Examination, ClosingTunesSoundWhileTheCareerStarts) {
    TestGame t;
    t.dice.rig({1});
    t.device.typeText(keysToQuestion(9));
    EXPECT_EQ(runExamination(t.game).screen, ScreenId::startCareer);
    // One state serves both readings, in playing order, so that settings left by the first tune
    // can carry over into the second.
    MusicState state;
    std::vector<Tone> expected = readMusicString(tune::kExamA, state).tones;
    const std::vector<Tone> second = readMusicString(tune::kExamB, state).tones;
    expected.insert(expected.end(), second.begin(), second.end());
    const std::vector<SoundedTone>& sounded = t.tones.sounded();
    // The sizes must agree before the loop indexes both lists, and before front() is used below.
    ASSERT_EQ(sounded.size(), expected.size());
    for (std::size_t i = 0; i < sounded.size(); ++i) EXPECT_EQ(sounded[i].tone, expected[i]) << i;
    // The clock still stands at the start of the first tone, so the examination did not wait for
    // the music.
    EXPECT_EQ(t.device.nowMicros(), sounded.front().startMicros);
    EXPECT_EQ(t.game.sound.music.mode, MusicMode::background);
}

TEST(Examination, NineRightAnswersGiveFullMarksAndNineWrongOnesEighteenBeeps) {
    struct Case {
        std::vector<std::string> answers;
        float rhetoric;
        float philosophy;
        int bells;
    };
    // Answers are compared as text, not as numbers: 01, 1.0, 05, 4. and +3 are wrong although
    // their values would fit. In the last case the third and fifth answers are wrong, which costs
    // each group 5 points and gives 2 × 2 = 4 bells.
    const Case cases[] = {
        {{"1", "2", "6", "6", "1", "5", "4", "7", "3"}, 20, 25, 0},
        {{"01", "3", "", "x", "1.0", "05", "4.", "7x", "+3"}, 0, 0, 18},
        {{"1", "2", "5", "6", "2", "5", "4", "7", "3"}, 15, 20, 4},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.dice.rig({1});
        t.device.typeText("x" + line("Brutus") + kAnyKey + line("Marcus") + kAnyKey +
                          answers(c.answers));
        EXPECT_EQ(runExamination(t.game).screen, ScreenId::startCareer);
        EXPECT_EQ(t.game.career.rhetoric, c.rhetoric);
        EXPECT_EQ(t.game.career.philosophy, c.philosophy);
        EXPECT_EQ(t.device.bells, c.bells);
        // No key is left over, so each question took just one entry and one key.
        EXPECT_EQ(t.device.keysLeft(), 0u);
        EXPECT_EQ(t.game.career.fullName, "Marcus Haudraufundschlus");
        EXPECT_EQ(t.row(1), std::string(80, ' ')); // cleared for the career
        EXPECT_EQ(t.device.framesUsingRow25, 0) << "a terminal of 24 rows could not show it";
    }
}

TEST(Examination, LeavesTheGraphicsModeOfTheIntro) {
    TestGame t;
    ASSERT_TRUE(enterGraphicsMode(t.console()));
    plotPoint(t.console(), 5, 150, Ink::foreground);
    // Without keys the run stops at the first page, so the mode and the pixel must be gone by
    // then.
    runUntilWaiting(t);
    EXPECT_FALSE(t.screen().pixels.graphicsMode);
    EXPECT_FALSE(pixelLit(t.screen().pixels, 5, 150));
}

} // namespace
