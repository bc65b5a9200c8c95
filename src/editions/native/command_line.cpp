/*
 * Turns the argument words into a CommandLine and holds the texts of --help and --version. One
 * table, kOptions, serves getopt_long and the two helpers that bring a refused value or word back
 * to an option's name. Parsing goes on after a fault and keeps the first one; the rules between
 * options are checked after the loop, so they hold in whatever order the flags came. A caller must
 * look at error first, since fields read before or after a fault stay set.
 */
#include "editions/native/command_line.h"

#include <getopt.h>

#include <string_view>

namespace {

// Values for the options without a short form, above every character.
enum : int {
    kMono = 256,
    kMute,
    kRecordSound,
    kVersion,
    kWindow,
    kAspect,
    kUserSaves,
    kRecord,
    kReplay,
    kFast,
    kFasti,
    kVga9,
    kPlain,
    kTranscript
};

// Each val must be unique, since optionWithValue looks entries up by it; the null third field
// makes getopt_long return that val. The last, null entry ends the table for getopt_long and for
// both loops below.
const option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"mono", no_argument, nullptr, kMono},
    {"mute", no_argument, nullptr, kMute},
    {"record-sound", required_argument, nullptr, kRecordSound},
    {"version", no_argument, nullptr, kVersion},
    {"window", no_argument, nullptr, kWindow},
    {"aspect", required_argument, nullptr, kAspect},
    {"user-saves", no_argument, nullptr, kUserSaves},
    {"record", required_argument, nullptr, kRecord},
    {"replay", required_argument, nullptr, kReplay},
    {"fast", no_argument, nullptr, kFast},
    {"fasti", no_argument, nullptr, kFasti},
    {"vga9", no_argument, nullptr, kVga9},
    {"plain", no_argument, nullptr, kPlain},
    {"transcript", required_argument, nullptr, kTranscript},
    {nullptr, 0, nullptr, 0},
};

// Goes from a value back to its entry, for the messages; nullptr when the table has none, as for
// the letter of an unknown -x.
const option* optionWithValue(int value) {
    for (const option* o = kOptions; o->name != nullptr; ++o)
        if (o->val == value) return o;
    return nullptr;
}

// getopt_long only says that a long option was refused; this names the reason as it would
// have printed it.
std::string refusedLongOption(std::string_view argument) {
    // Drops the two dashes and any '=value': in --re=x the '=' is at 4, so 4 - 2 characters, "re",
    // are kept. Without '=' the length is npos - 2, still far past the end, and the whole rest is
    // taken. An argument shorter than two characters would make substr throw.
    const std::string_view name = argument.substr(2, argument.find('=') - 2);
    std::string candidates;
    int matches = 0;
    for (const option* o = kOptions; o->name != nullptr; ++o) {
        if (std::string_view(o->name).starts_with(name)) {
            candidates += " '--" + std::string(o->name) + "'";
            ++matches;
        }
    }
    // The prefix "re" fits record-sound, record and replay, so all three are listed. A lone match
    // does not come here, as getopt_long accepts it itself.
    if (matches > 1)
        return "option '--" + std::string(name) + "' is ambiguous; possibilities:" + candidates;
    return "unknown option '" + std::string(argument) + "'";
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // getopt_long reorders its array, so it works on a copy that starts with the program name.
    std::vector<std::string> words{"vortan"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of words, which must not grow or change from here on.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    CommandLine line;
    // Later faults are dropped: --foo --fast reports --foo, though --fast also lacks its --replay.
    const auto refuse = [&line](std::string message) {
        if (!line.error) line.error = std::move(message);
    };
    optind = 0; // start afresh: the parser may be called more than once
    opterr = 0; // the messages are ours
    for (;;) {
        // The leading colon makes a missing value come back as ':' rather than '?', which keeps
        // the two messages apart. Only h is a short option; the rest arrive as the values above
        // 255.
        const int value = getopt_long(argc, argv.data(), ":h", kOptions, nullptr);
        if (value == -1) break;
        switch (value) {
        case 'h':
            line.help = true;
            break;
        case kVersion:
            line.version = true;
            break;
        case kMono:
            line.monochrome = true;
            break;
        case kMute:
            line.mute = true;
            break;
        case kWindow:
            line.window = true;
            break;
        case kUserSaves:
            line.userSaves = true;
            break;
        case kAspect:
            // The last --aspect wins: 16:10 stores false rather than leaving the field alone, so
            // it undoes an earlier 4:3.
            if (std::string_view(optarg) == "4:3" || std::string_view(optarg) == "16:10")
                line.fourByThree = std::string_view(optarg) == "4:3";
            else
                refuse("option '--aspect' takes 4:3 or 16:10, not '" + std::string(optarg) + "'");
            break;
        case kRecordSound:
            // getopt_long takes the empty text of --record-sound= as a value, so it has to be
            // refused here.
            if (*optarg == '\0')
                refuse("option '--record-sound' needs a file name");
            else
                line.recordSound = optarg;
            break;
        case kRecord:
        case kReplay:
        case kTranscript:
            // The choice below yields the field itself, not a copy of it, and the assignment
            // copies the text of optarg, so the result outlives words.
            if (*optarg == '\0')
                refuse("option '--" + std::string(optionWithValue(value)->name) +
                       "' needs a file name");
            else
                (value == kRecord   ? line.record
                 : value == kReplay ? line.replay
                                    : line.transcript) = optarg;
            break;
        case kFast:
            line.fast = true;
            break;
        case kFasti:
            line.fasti = true;
            break;
        case kVga9:
            line.nineDots = true;
            break;
        case kPlain:
            line.plain = true;
            break;
        case ':':
            // optopt holds the value of the option left without its argument. Only long options
            // take one, so the lookup finds an entry.
            refuse(optopt == kAspect ? "option '--aspect' needs a shape, 4:3 or 16:10"
                                     : "option '--" + std::string(optionWithValue(optopt)->name) +
                                           "' needs a file name");
            break;
        default: // '?': optopt is 0 for a long option getopt_long could not place
            // optind is already past the refused word, hence the - 1. For --mute=1 optopt is
            // kMute, which the table has; for -x it is the letter, which it has not.
            if (optopt == 0)
                refuse(refusedLongOption(argv[optind - 1]));
            else if (const option* o = optionWithValue(optopt))
                refuse("option '--" + std::string(o->name) + "' takes no value");
            else
                refuse("unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'");
            break;
        }
    }
    // getopt_long moves words that are no options behind the options, so whatever remains from
    // optind on is stray, including words after "--".
    for (int i = optind; i < argc; ++i)
        refuse("unexpected argument '" + std::string(argv[i]) + "'");
    if (line.record && line.replay) refuse("options '--record' and '--replay' exclude each other");
    if (line.fast && !line.replay) refuse("option '--fast' goes with '--replay'");
    if (line.nineDots && !line.window) refuse("option '--vga9' goes with '--window'");
    // The window has no text for a screen reader to follow: --plain is the terminal's.
    if (line.plain && line.window) refuse("options '--plain' and '--window' exclude each other");
    return line;
}

// The closing paragraph is chosen when compiling; each branch ends the statement with its own
// semicolon.
std::string usageText() {
    return "Usage: vortan [OPTION]...\n"
           "A career in ancient Rome, played in a terminal of at least 80 x 24 characters.\n"
           "\n"
           "  --mono      show the game as on a monochrome display (also when NO_COLOR is set)\n"
           "  --mute      play without sound: the game keeps the same timing, silently\n"
           "  --record-sound FILE.wav\n"
           "              also write everything the game sounds into FILE.wav (mono, 16-bit),\n"
           "              with or without a sound device and with --mute as well\n"
           "  --window    play in a window of its own, in the PC's pixels, glyphs and colours\n"
           "  --aspect=4:3\n"
           "              with --window: stretch the picture to the PC monitor's 4:3 shape\n"
           "              (--aspect=16:10, square pixels, is the default)\n"
           "  --vga9      with --window: the VGA's own text mode of 9-dot cells, 720 x 400\n"
           "              (the 8-dot cells of 640 x 400 are the default)\n"
           "  --user-saves\n"
           "              keep the saved games in $XDG_DATA_HOME/vortan (~/.local/share/vortan),\n"
           "              made when missing, instead of the current directory; the desktop's\n"
           "              menu entry starts the game so\n"
           "  --record FILE\n"
           "              write every key (with its time) and every die of the run into FILE\n"
           "  --replay FILE\n"
           "              play a recording back at its own pace; Escape stops it\n"
           "  --fast      with --replay: play it headless at full speed and print the final\n"
           "              screen and the career; status 1 when it diverged from the recording\n"
           "  --fasti     print the roll of finished careers, best first\n"
           "  --plain     for screen readers and braille displays: the intro draws no\n"
           "              lines, blinking text stands still, and the cursor stays at the\n"
           "              start of the text to read or at the typed line (not with --window)\n"
           "  --transcript FILE\n"
           "              append each screen's text to FILE (UTF-8) whenever the game waits\n"
           "              for a key, or pauses, on a changed screen; follow it with\n"
           "              'tail -f FILE'\n"
           "  -h, --help  show this help and exit\n"
           "  --version   show the version, copyright and licence and exit\n"
           "\n"
           "Options may be abbreviated while they stay unambiguous; -- ends the options.\n"
#if VORTAN_HAS_WINDOW
           "Tunes and tones play as a square wave on the default sound device (through ALSA\n"
           "in the terminal, SDL2 in the window). Without one the game runs just the same,\n"
           "in silence.\n";
#else
           "This build has neither the window nor a sound card: it plays in the terminal,\n"
           "in silence, with the same timing (--record-sound still writes what it sounds).\n";
#endif
}

// VORTAN_VERSION must expand to a quoted string, since it is joined to its neighbours when
// compiling.
std::string versionText() {
    return "vortan " VORTAN_VERSION "\n"
           "Copyright (C) 2026 the VORTAN team\n"
           "License MIT: <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
