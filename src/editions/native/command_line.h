#pragma once
// The program's flags, read the GNU way: long options that may be abbreviated while they stay
// unambiguous, "--" ending the options.

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    bool version = false;
    bool monochrome = false;
    bool mute = false;        // --mute
    bool window = false;      // --window: the pixel edition
    bool fourByThree = false; // --aspect=4:3, with --window
    bool nineDots = false;    // --vga9, with --window: the VGA's 9-dot text cells
    bool userSaves = false;   // --user-saves: the saved games in the player's own folder
    std::optional<std::string> recordSound; // --record-sound FILE.wav
    std::optional<std::string> record;      // --record FILE: every key and die of the run
    std::optional<std::string> replay;      // --replay FILE
    bool fast = false;                      // --fast, with --replay: headless, at full speed
    bool fasti = false;                     // --fasti: print the roll of careers
    bool plain = false;                     // --plain: the terminal for screen readers
    std::optional<std::string> transcript;  // --transcript FILE: each screen's text appended
    std::optional<std::string> error;       // the first fault: an unknown flag, a stray word
};

// The arguments without the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string usageText();

// The text of --version: version, copyright and licence.
std::string versionText();
