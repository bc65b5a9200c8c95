#include "platform/command_line.h"

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h")
            line.help = true;
        else if (argument == "--version")
            line.version = true;
        else if (argument == "--mono")
            line.monochrome = true;
        else if (!line.error)
            line.error = "unknown option '" + argument + "'";
    }
    return line;
}

std::string usageText() {
    return "Usage: vortan [OPTION]...\n"
           "A career in ancient Rome, played in a terminal of at least 80 x 25 characters.\n"
           "\n"
           "  --mono      show the game as on a monochrome display (also when NO_COLOR is set)\n"
           "  --help      show this help and exit\n"
           "  --version   show the version and exit\n";
}
