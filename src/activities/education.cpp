/*
 * Sells one year of study in either subject. The price is checked before anything is offered, the
 * player then confirms with a key, and only after that do the skill, the money and the calendar
 * change. Each way out leads back to the main menu.
 */
#include "activities/education.h"

#include "activities/not_possible.h"
#include "career/game.h"
#include "career/time.h"
#include "console/colours.h"
#include "console/keys.h"
#include "console/pauses.h"
#include "console/printing.h"

namespace {

constexpr float kYearCost = 20000;
constexpr float kYearGain = 5;
constexpr float kCeilingTest = 100; // a sum this high is held at kSkillCeiling

struct StudyOffer {
    float CareerState::*skill;
    const char* firstLine;
    const char* secondLine;
};

// Indexed by StudySkill.
constexpr StudyOffer kOffers[] = {
    {&CareerState::rhetoric, "eruditio rhetorica unum", "annum durat. visne erudiri ? "},
    {&CareerState::philosophy, "eruditio philosophia unum", "annum durat. visne erudiri ?"},
};

} // namespace

Next offerStudy(Game& game, StudySkill which) {
    Console& c = game.console;
    CareerState& career = game.career;
    const StudyOffer& offer = kOffers[static_cast<int>(which)];
    moveCursor(c, 15, 45);
    // Exactly 20000 is enough and leaves 0; with less, the question is not put at all.
    if (career.money < kYearCost) {
        showNotPossible(game);
        countPause(c, kShortPause);
        return {ScreenId::mainMenu};
    }
    applyColour(c, kWarningColours);
    printText(c, offer.firstLine, LineEnd::yes);
    printAt(c, {16, 45, offer.secondLine}, LineEnd::yes);
    printAt(c, {17, 45, kYesNoHint}, LineEnd::yes);
    applyColour(c, kCareerColours);
    if (keyMenuLoop(c, kYesNoKeys) == 'n') return {ScreenId::mainMenu};

    float& skill = career.*offer.skill;
    skill = skill + kYearGain;
    // 95 + 5 = 100 is already held at the ceiling, while 94 + 5 = 99 is stored as it is.
    if (skill >= kCeilingTest) skill = kSkillCeiling;
    career.money = career.money - kYearCost;
    passYear(game);
    return {ScreenId::mainMenu};
}
