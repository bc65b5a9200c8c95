#pragma once
// Every screen returns the screen that follows as a value; one table (game_loop) runs them,
// so the stack never grows however long a career lasts.

enum class ScreenId {
    intro,
    examination,
    startCareer,
    mainMenu,
    quitDialog,
    forum,
    study, // argument: the skill on offer
    games,
    elections,
    professions,
    statusScreen, // argument: whether the screen sets its colours first
    saveGame,
    loadGame,
    aboutPages,
    death,
    victory,
    endProgram, // argument: the exit status
};

inline constexpr int kScreenCount = static_cast<int>(ScreenId::endProgram) + 1;

enum class StudySkill { rhetoric = 0, philosophy = 1 };
// Whether the status screen sets its own colours before it clears, or clears in the colours
// it finds.
enum class ColoursFirst { no = 0, yes = 1 };

// The screen that follows, with the one value some screens take; the functions below name
// it at the call site, and game_loop turns it back into the screen's parameter.
struct Next {
    ScreenId screen;
    int argument = 0;
    friend bool operator==(const Next&, const Next&) = default;
};

inline Next studyOffer(StudySkill skill) {
    return {ScreenId::study, static_cast<int>(skill)};
}
inline Next statusScreen(ColoursFirst coloursFirst) {
    return {ScreenId::statusScreen, static_cast<int>(coloursFirst)};
}
inline Next endProgram(int status) {
    return {ScreenId::endProgram, status};
}
