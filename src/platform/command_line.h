#pragma once
// The program's flags.

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    bool version = false;
    bool monochrome = false;
    bool mute = false;                      // --mute
    std::optional<std::string> recordSound; // --record-sound FILE.wav
    std::optional<std::string> error;       // set for a flag the program does not know
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string usageText();
