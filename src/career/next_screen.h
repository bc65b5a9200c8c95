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
    study, // argument: the skill on offer (StudySkill)
    games,
    elections,
    professions,
    statusScreen, // argument: 1 when the screen sets its colours first
    saveGame,
    loadGame,
    aboutPages,
    death,
    victory,
    endProgram, // argument: the exit status
};

inline constexpr int kScreenCount = static_cast<int>(ScreenId::endProgram) + 1;

enum class StudySkill { rhetoric = 0, philosophy = 1 };

struct Next {
    ScreenId screen;
    int argument = 0;
};

inline Next endProgram(int status) {
    return {ScreenId::endProgram, status};
}
