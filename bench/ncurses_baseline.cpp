// The least a C++ program on ncursesw takes: it starts the screen in the locale's character
// set, prints a line through a std::string and waits for a key. terminal_bench.sh measures
// its resident set beside the game's: the floor that the shared C and C++ libraries set, which
// the game, linking its C++ runtime statically, goes below.

#include <clocale>
#include <string>

#include <curses.h>

int main() {
    std::setlocale(LC_ALL, "");
    const std::string line = "preme RETURNum !";
    initscr();
    noecho();
    mvaddstr(0, 0, line.c_str());
    refresh();
    getch();
    endwin();
    return 0;
}
