/*
 * Loads the terminal type's description, copies the capabilities it needs into plain strings and
 * frees the description again.
 */
#include "editions/terminal/terminfo.h"

#include <unistd.h>

#include <curses.h>
#include <term.h>

namespace {

const char* capability(const char* name) {
    const char* value = tigetstr(const_cast<char*>(name));
    // tigetstr gives -1 for a name that is no string capability and null for an absent one; both
    // become null.
    if (value == reinterpret_cast<const char*>(-1)) return nullptr;
    return value;
}

} // namespace

TerminfoFacts lookUpTerminal() {
    TerminfoFacts facts;
    int error = 0;
    // With an error pointer given, setupterm returns on failure instead of ending the program.
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return facts;
    facts.known = true;
    facts.placesCursor = capability("cup") != nullptr;
    facts.alternateScreen = capability("smcup") != nullptr;
    for (const char* name : {"rmcup", "sgr0", "cnorm"})
        if (const char* value = capability(name)) facts.resetSequence += value;
    // Ss takes the DECSCUSR shape: 1 a blinking block, 0 the terminal's own.
    if (const char* shape = capability("Ss")) {
        facts.blockCursor = tiparm(shape, 1);
        facts.ownCursor = tiparm(shape, 0);
        facts.resetSequence += facts.ownCursor;
    }
    del_curterm(cur_term);
    cur_term = nullptr;
    return facts;
}
