/*
 * Offers two years of work as an advocate or an author, turns away a player without the needed
 * skill, and otherwise pays in authority and money. The chosen key selects a row of kProfessions,
 * and that row supplies the skill, the texts and the pay for the later steps. A refusal only shows
 * a screen. Work passes the time first, then books authority and income, and shows the result last
 * because that screen reads the new authority.
 */
#include "activities/professions.h"

#include "career/game.h"
#include "career/time.h"
#include "console/keys.h"
#include "console/printing.h"
#include "console/title_bar.h"

namespace {

constexpr float kLeastSkill = 1;
// The ceiling of study counts as a full 100.
constexpr float kFullSkill = 100;
constexpr float kAuthorityPerPoint = 0.1f;
constexpr float kRandomStep = 100; // the random part: 100 to 1000 in steps of 100

struct Profession {
    float CareerState::*skill;
    const char* professionText;
    const char* skillText;
    float incomePerPoint;
    float randomSign; // the advocate loses the random part, the author gains it
};

// Keys 1 and 2 index this table, so its rows must stay in the order of kChoiceLines.
constexpr Profession kProfessions[] = {
    {&CareerState::rhetoric, "advocati", "rhetorica", 500, -1},
    {&CareerState::philosophy, "auctoris librorum de philosophia", "philosophia", 485, 1},
};

// The refusal screen, rows 5 to 9; the name and the texts of the profession go between.
constexpr const char* kRefusalDearest = "      carrissime ";
constexpr const char* kRefusalNothing = ", cum nihil ";
constexpr const char* kRefusalOf = "      de ";
constexpr const char* kRefusalBetter = " scias, melius est te ";
constexpr const char* kRefusalNotArt = "      non artem ";
constexpr const char* kRefusalPractise = " exercere.";
constexpr const char* kRefusalUseless = "      si tibi in animo est duos annos inutiles ";
constexpr const char* kRefusalLeisure = "      transigere, melius est te eodem tempore otio frui !";

// The result screen, rows 5 to 8.
constexpr const char* kResultYears = "      iam duos annos ";
constexpr const char* kResultLived = " vitam sustinuisti.";
constexpr const char* kResultDeeds = "      factis tuis magnam tibi auctoritatem fecisti.";
constexpr const char* kResultAuthority = "      nunc auctoritas tua est: ";
constexpr const char* kResultPercent = "%.";
constexpr const char* kResultBesides = "      praeterea ";
constexpr const char* kResultEarned = " HS tibi fecisti.";

constexpr const char* kChoiceLines[] = {
    "1 - advocatus",
    "2 - auctor librorum de philosophia",
    "3 - exitus",
};

// Changes nothing in the career: no time passes and nothing is paid.
void showRefusal(Game& game, const Profession& p) {
    Console& c = game.console;
    clearScreen(c);
    showTitleBar(c);
    printAt(c, {5, 1, kRefusalDearest});
    printText(c, game.career.vocativeName);
    printText(c, kRefusalNothing, LineEnd::yes);
    printText(c, kRefusalOf);
    printText(c, p.skillText);
    printText(c, kRefusalBetter, LineEnd::yes);
    printText(c, kRefusalNotArt);
    printText(c, p.professionText);
    printText(c, kRefusalPractise, LineEnd::yes);
    printText(c, kRefusalUseless, LineEnd::yes);
    printText(c, kRefusalLeisure, LineEnd::yes);
    awaitAnyKey(c);
}

// The income comes as an argument because the career keeps only the new sum of money; the
// authority is read from the career and must already be raised.
void showResult(Game& game, const Profession& p, float income) {
    Console& c = game.console;
    clearScreen(c);
    showTitleBar(c);
    printAt(c, {5, 1, kResultYears});
    printText(c, p.professionText);
    printText(c, kResultLived, LineEnd::yes);
    printText(c, kResultDeeds, LineEnd::yes);
    printText(c, kResultAuthority);
    printNumber(c, game.career.authority);
    printText(c, kResultPercent, LineEnd::yes);
    printText(c, kResultBesides);
    printNumber(c, income);
    printText(c, kResultEarned, LineEnd::yes);
    awaitAnyKey(c);
}

// Two years of work: the authority rises by a tenth of the skill and the income is paid.
void serveTwoYears(Game& game, const Profession& p) {
    CareerState& career = game.career;
    passTwoYears(game);
    float s = career.*p.skill;
    // The exact comparison works because offerStudy stores kSkillCeiling itself, not a computed
    // value near it.
    if (s == kSkillCeiling) s = kFullSkill;
    // A skill of 40 adds 4 points.
    raiseAuthority(career, s * kAuthorityPerPoint);
    const float r = kRandomStep * static_cast<float>(drawDie(game, 10));
    const float earned = s * p.incomePerPoint;
    // At skill 40 and a draw of 5, an advocate gets 20000 - 500 = 19500 and an author 19400 + 500
    // = 19900. At skill 1 a draw above 5 outweighs the advocate's 500, and the income is then
    // below zero.
    const float income = earned + p.randomSign * r;
    career.money = career.money + income;
    showResult(game, p, income);
}

} // namespace

Next chooseProfession(Game& game) {
    Console& c = game.console;
    int row = 16;
    for (const char* line : kChoiceLines) {
        printAt(c, {row++, 45, line}, LineEnd::yes);
    }
    const char choice = keyMenuLoop(c, "123");
    if (choice == '3') return {ScreenId::mainMenu};
    const Profession& p = kProfessions[choice - '1'];
    // A skill of exactly 1 is enough to be taken on.
    if (game.career.*p.skill < kLeastSkill)
        showRefusal(game, p);
    else
        serveTwoYears(game, p);
    return {ScreenId::mainMenu};
}
