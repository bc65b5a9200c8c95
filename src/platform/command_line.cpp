/*
 * Folds the arguments, left to right, into one CommandLine in a single pass, and supplies the help
 * text. Parsing neither prints nor exits: flags and an error can be set together, and the caller
 * decides which counts.
 */
#include "platform/command_line.h"

// The arguments must come without the program's name, which would otherwise be reported as an
// unknown option.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The order of the record-sound branches matters: the first takes the next argument
        // whatever it looks like, so a following --mute becomes the file name, and the last is
        // left with the missing names. The 15 is the length of "--record-sound=".
        if (argument == "--help" || argument == "-h")
            line.help = true;
        else if (argument == "--version")
            line.version = true;
        else if (argument == "--mono")
            line.monochrome = true;
        else if (argument == "--mute")
            line.mute = true;
        else if (argument == "--record-sound" && i + 1 < arguments.size())
            line.recordSound = arguments[++i];
        else if (argument.starts_with("--record-sound=") && argument.size() > 15)
            line.recordSound = argument.substr(15);
        else if (argument == "--record-sound" || argument == "--record-sound=") {
            // The first error stays; later ones do not replace it.
            if (!line.error) line.error = "option '--record-sound' needs a file name";
        } else if (!line.error)
            line.error = "unknown option '" + argument + "'";
    }
    return line;
}

std::string usageText() {
    return "Usage: vortan [OPTION]...\n"
           "A career in ancient Rome, played in a terminal of at least 80 x 25 characters.\n"
           "\n"
           "  --mono      show the game as on a monochrome display (also when NO_COLOR is set)\n"
           "  --mute      play without sound: the game keeps the same timing, silently\n"
           "  --record-sound FILE.wav\n"
           "              also write everything the game sounds into FILE.wav (mono, 16-bit),\n"
           "              with or without a sound device and with --mute as well\n"
           "  --help      show this help and exit\n"
           "  --version   show the version and exit\n"
           "\n"
           "Tunes and tones play as a square wave on the default sound device (through SDL2).\n"
           "Without one the game runs just the same, in silence.\n";
}
