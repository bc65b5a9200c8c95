/*
 * Asks for the player's names and puts the questions, filling in the career's names and two
 * skills. The family name comes first because it decides the route: two names leave at once for
 * other screens, one skips the questions with preset skills, and any other is replaced by a joke
 * name before the first name and the questions follow. judge adds to the skills in place and
 * nothing here resets them, so they count from whatever they held on entry.
 */
#include "opening/examination.h"

#include <string>
#include <string_view>

#include "career/game.h"
#include "career/time.h"
#include "career/tunes.h"
#include "console/colours.h"
#include "console/graphics.h"
#include "console/keys.h"
#include "console/line_entry.h"
#include "console/pauses.h"
#include "console/printing.h"
#include "console/sound.h"

namespace {

constexpr PlacedText kOpeningPage[] = {
    {5, 7, "         priusquam incipias vortanatem petere, "},
    {6, 7, "      facultates examinantur, ne quilibet idiota"},
    {7, 7, "      vortan fieri possit, quamquam hoc factum esse"},
    {8, 29, "dicitur."},
    {12, 7, "      his artibus eruditus esse debes,"},
    {13, 7, "      ut vortan creeris:"},
    {15, 27, "      rhetorica"},
    {16, 27, "      literatura/philosophia"},
};

constexpr ColourPair kExaminationColours{9, 0}; // light blue on black

constexpr std::string_view kRhetoricHeading = "rhetorica";
constexpr std::string_view kLiteratureHeading = "literatura/philosophia";

constexpr PlacedText kFamilyNamePage[] = {
    {2, 7, kRhetoricHeading},
    {5, 7, "rogatio prima:"},
    {7, 7, "quod nomen gentile tibi est ?"},
};

// The family name that, in any letter case, opens the status screen.
constexpr std::string_view kProgramName = "vortan";
// This name and the next are compared exactly, unlike kProgramName: "nero" is mocked like any
// other name.
constexpr std::string_view kVictoryName = "Nero";
constexpr std::string_view kPassName = "Varius";
// The passing name gets what all right answers would add: 4 * 5 for rhetoric and 5 * 5 for
// philosophy.
constexpr float kPassRhetoric = 20;
constexpr float kPassPhilosophy = 25;

constexpr std::string_view kNotNoble = "ei, natus non es gente nobili.";
constexpr std::string_view kMoreNoble = "multo nobilius est";
// The escape ends before the h, which is no hexadecimal digit; a letter from a to f in its place
// would be read as part of it.
constexpr std::string_view kHesitation = "...\x84h...";
// Covers what is left of the hesitation after the shorter joke names.
constexpr std::string_view kAfterJokeName = ".    ";
constexpr int kMockingPause = kNoticePause;

// mockFamilyName draws from 10 for this list, so that number must change with the count of names.
// All of them end in "us", which the vocative in askRhetoric builds on.
constexpr std::string_view kJokeNames[] = {
    "Haudraufundschlus", "Nimmdenbus",    "Apfelmus", "Nichtsalsverdrus", "Emesdus", "Beifus",
    "Handcus",           "Keinentschlus", "Lapsus",   "Ofenaus",
};

constexpr PlacedText kFirstNamePage[] = {
    {2, 7, kRhetoricHeading},
    {5, 7, "quaestio secunda:"},
    {7, 7, "Quid est praenomen tuum ?"},
};
constexpr std::string_view kFirstNameDone = "vix ad finem venisti !";

constexpr PlacedText kFiguresHead[] = {
    {2, 7, kRhetoricHeading},
    {7, 7, "quae ornamenta orationis "},
    {8, 7, "condita est in illa sententia ?"},
};
constexpr std::string_view kFigures[] = {
    "      1 - Alliteration", "      2 - Homoioteleuton", "      3 - Undankistderweltenlon",
    "      4 - Polysyndeton", "      5 - Paradoxon",      "      6 - Hyperbaton",
};
constexpr std::string_view kAuthors[] = {
    "      1 - Hieronymus",       "      2 - pontifex Pius X",
    "      3 - Thomas de Aquino", "      4 - Rubricastellaunus",
    "      5 - Caesar",           "      6 - Seneca",
    "      7 - Cicero",
};

struct RhetoricQuestion {
    std::string_view label;
    std::string_view sentence;
    // The number of the right line in kFigures, as text. judge compares the whole entry, so "01"
    // is wrong where "1" is right; reordering the list means changing the answers.
    std::string_view answer;
};
constexpr RhetoricQuestion kRhetoricQuestions[] = {
    {"quaestio tertia:", "veni, vidi, vici", "1"},
    {"quaestio quarta:", "Quod licet Iovi, non licet bovi.", "2"},
    {"quaestio quinta:", "Sacer intra nos spiritus sedet", "6"},
    {"quaestia sexta:", "In eam ferentur omnia suo nutu pondera", "6"},
};

// Each question sets either bookTitle or question. askLiterature tests bookTitle alone, so with
// both set the question line would not be shown.
struct LiteratureQuestion {
    std::string_view label;
    std::string_view bookTitle; // set: the page asks who translated this book
    std::string_view question;  // otherwise: the question line
    std::string_view answer;
};
constexpr LiteratureQuestion kLiteratureQuestions[] = {
    {"quaestio prima:", "libros sacros", "", "1"},
    {"secunda qaestio:", "", "a quo libri 'De Bello Gallico'conscripti sunt ?", "5"},
    {"tertia quaestio:", "'Asterix apud Gothos'", "", "4"},
    {"quarta quaestio:", "", "a quo libri 'De re publica'conscripti sunt?", "7"},
    {"quinta quaestio:", "", "a quo 'Summa contra Gentiles'conscripta est ?", "3"},
};

constexpr std::string_view kRightRhetoric = "      ita est !";
constexpr std::string_view kRightLiterature = "      ita est";
constexpr std::string_view kWrong = "      erravisti, quod valde doleo !";

constexpr int kQuestionRow = 5;
constexpr int kAnswerRow = 20;
constexpr int kTextColumn = 7;
constexpr float kPointsPerAnswer = 5;

// The cursor is placed once, at column 1, and each line end leads to the next row, so the texts
// bring their own indent. Six figures from row 13 end at row 18 and seven authors from row 11 at
// row 17, both clear of the answer on row 20.
template <std::size_t N>
void printList(Console& console, int firstRow, const std::string_view (&lines)[N]) {
    moveCursor(console, firstRow, 1);
    for (std::string_view line : lines) printText(console, line, LineEnd::yes);
}

std::string enterAt(Game& game, int row) {
    moveCursor(game.console, row, kTextColumn);
    return enterLineText(game.console, game.sound);
}

// Changes A to Z alone; bytes beyond ASCII stay as they are, whatever the locale.
std::string lettersToLowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

void mockFamilyName(Game& game) {
    Console& c = game.console;
    printAt(c, {11, kTextColumn, kNotNoble}, LineEnd::yes);
    printAt(c, {12, kTextColumn, kMoreNoble}, LineEnd::yes);
    countPause(c, kMockingPause);
    // The hesitation fills columns 27 to 34. The joke name then starts at 26, and even a
    // six-letter one with the five characters of kAfterJokeName reaches column 36, so nothing of
    // it is left.
    printAt(c, {12, 27, kHesitation}, LineEnd::yes);
    countPause(c, kMockingPause);
    // Replaces the typed name for good. This happens before fullName is formed, so the joke name
    // is the one carried on.
    game.career.familyName = std::string(kJokeNames[drawDie(game, 10) - 1]);
    printAt(c, {12, 26, game.career.familyName + std::string(kAfterJokeName)}, LineEnd::yes);
    awaitAnyKey(c);
}

// Prints the verdict below the entry; a right answer adds to the skill.
void judge(Game& game, std::string_view typed, std::string_view answer, float& skill,
           std::string_view praise) {
    Console& c = game.console;
    // The verdict is printed without a position and lands where the entry left the cursor, so
    // nothing may move the cursor between enterAt and judge.
    if (typed == answer) {
        skill = skill + kPointsPerAnswer;
        printText(c, praise, LineEnd::yes);
    } else {
        beep(c, game.sound);
        beep(c, game.sound);
        printText(c, kWrong, LineEnd::yes);
    }
}

void askRhetoric(Game& game) {
    Console& c = game.console;
    CareerState& career = game.career;
    bool first = true;
    for (const RhetoricQuestion& q : kRhetoricQuestions) {
        printLayout(c, kFiguresHead);
        printList(c, 13, kFigures);
        printAt(c, {kQuestionRow, kTextColumn, q.label}, LineEnd::yes);
        if (first) {
            // "Marcus Lapsus" has 13 characters; the first 11 are kept and "e" added, giving
            // "Marcus Lapse". The size test keeps the subtraction from wrapping round on a text
            // shorter than two.
            const std::size_t keep = career.fullName.size() >= 2 ? career.fullName.size() - 2 : 0;
            career.vocativeName = career.fullName.substr(0, keep) + "e";
            // Starts on the heading's trailing blank, so row 7 reads as one line.
            printAt(c, {7, 31, ", carissime " + career.vocativeName + ","}, LineEnd::yes);
            first = false;
        }
        printAt(c, {10, kTextColumn, q.sentence}, LineEnd::yes);
        const std::string typed = enterAt(game, kAnswerRow);
        judge(game, typed, q.answer, career.rhetoric, kRightRhetoric);
        awaitAnyKey(c);
        clearScreen(c);
    }
}

void askLiterature(Game& game) {
    Console& c = game.console;
    bool first = true;
    for (const LiteratureQuestion& q : kLiteratureQuestions) {
        // askRhetoric leaves the screen cleared, so the first page needs no clearing. The last
        // page stays up until runExamination clears it.
        if (!first) clearScreen(c);
        first = false;
        printAt(c, {2, kTextColumn, kLiteratureHeading}, LineEnd::yes);
        if (!q.bookTitle.empty()) {
            printAt(c, {7, kTextColumn, "quis vertit " + std::string(q.bookTitle)}, LineEnd::yes);
            printAt(c, {8, kTextColumn, "in Latinum ?"}, LineEnd::yes);
            printList(c, 11, kAuthors);
            printAt(c, {kQuestionRow, kTextColumn, q.label}, LineEnd::yes);
        } else {
            printAt(c, {kQuestionRow, kTextColumn, q.label}, LineEnd::yes);
            printAt(c, {7, kTextColumn, q.question}, LineEnd::yes);
            printList(c, 11, kAuthors);
        }
        const std::string typed = enterAt(game, kAnswerRow);
        judge(game, typed, q.answer, game.career.philosophy, kRightLiterature);
        awaitAnyKey(c);
    }
}

} // namespace

Next runExamination(Game& game) {
    Console& c = game.console;
    CareerState& career = game.career;
    enterTextMode(c);
    applyColour(c, kExaminationColours);
    clearScreen(c);
    printLayout(c, kOpeningPage);
    awaitAnyKey(c);
    clearScreen(c);

    printLayout(c, kFamilyNamePage);
    // Stored before the special names are tested, so the career holds the typed name even when the
    // next lines leave for another screen.
    career.familyName = enterAt(game, 9);
    if (lettersToLowerCase(career.familyName) == kProgramName)
        return statusScreen(ColoursFirst::yes);
    if (career.familyName == kVictoryName) return {ScreenId::victory};
    // The passing name escapes the mockery and the questions, but the first name is still asked
    // for.
    const bool passes = career.familyName == kPassName;
    if (!passes) mockFamilyName(game);

    clearScreen(c);
    printLayout(c, kFirstNamePage);
    career.firstName = enterAt(game, 9);
    printAt(c, {11, kTextColumn, kFirstNameDone}, LineEnd::yes);
    awaitAnyKey(c);
    clearScreen(c);
    // Cut here, where it is formed, to what a saved game carries: the name the screens show
    // is the name a load gives back.
    career.fullName = (career.firstName + " " + career.familyName).substr(0, kLongestCareerText);
    if (passes) {
        // Set outright, where judge would add to what is there.
        career.rhetoric = kPassRhetoric;
        career.philosophy = kPassPhilosophy;
        return {ScreenId::startCareer};
    }

    // Needs fullName already formed, since the first page makes the vocative from it.
    askRhetoric(game);
    askLiterature(game);
    // Both tunes play in the background while the career starts.
    playMusic(c, game.sound, tune::kExamA);
    playMusic(c, game.sound, tune::kExamB);
    clearScreen(c);
    return {ScreenId::startCareer};
}
