/*
 * Feeds tables of argument lists to parseCommandLine and compares the fields of the returned
 * CommandLine with the expected ones. The parser reports a fault as text in the error field, so a
 * row can expect flags and a fault together. Each test compares only the fields its own table has
 * columns for, and every comparison carries the argument list as its label, so one failing row
 * names itself and the rest still run. The last test looks for fixed pieces in the usage and
 * version texts.
 */
#include <gtest/gtest.h>

#include "editions/native/command_line.h"

namespace {

// One call and what it must give. The flags are expected even in rows with a fault: {"save",
// "--mute"} reports the stray word and still has mute set, so the expected flags cannot simply be
// left false when error is filled.
struct Case {
    std::vector<std::string> arguments;
    bool help, version, mono, mute;
    // Compared with recordSound, not with the record field that the recording test checks. It
    // stays empty when the option is missing or came without a file name.
    std::optional<std::string> record;
    std::optional<std::string> error;
};

// Gives the label of a row in a failure message. The first argument replaces the "(none)" start
// value and later ones are appended after a space, so an empty list still prints something:
// {"--mo", "--mu"} gives "--mo --mu".
std::string joined(const std::vector<std::string>& arguments) {
    std::string text = "(none)";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        text = (i == 0 ? "" : text + " ") + arguments[i];
    return text;
}

} // namespace

TEST(CommandLine, FlagsAbbreviationsAndFaults) {
    const std::nullopt_t none = std::nullopt;
    // The expected texts fix how options are matched. An abbreviation must be the beginning of
    // just one option: "--mo" gives mono, while "--m" fits two and sets neither. Extra letters are
    // no abbreviation, so "--record-sounds" is unknown. A fault about a value names the option in
    // full ("--mu=loud" reports '--mute'), whereas an unknown option is quoted as typed, its "=3"
    // included.
    const Case cases[] = {
        {{}, false, false, false, false, none, none},
        {{"--mute"}, false, false, false, true, none, none},
        {{"--record-sound", "tunes.wav"}, false, false, false, false, "tunes.wav", none},
        {{"--record-sound=tunes.wav", "--mute"}, false, false, false, true, "tunes.wav", none},
        // the word after --record-sound is its file name, whatever it looks like
        {{"--mono", "--record-sound", "--mute"}, false, false, true, false, "--mute", none},
        {{"--record-sound", "-"}, false, false, false, false, "-", none},
        // unambiguous abbreviations
        {{"--mo", "--mu", "--record-s=a.wav"}, false, false, true, true, "a.wav", none},
        {{"--h", "--ve"}, true, true, false, false, none, none},
        {{"--v"},
         false,
         false,
         false,
         false,
         none,
         "option '--v' is ambiguous; possibilities: '--version' '--vga9'"},
        {{"-h"}, true, false, false, false, none, none},
        // "--" ends the options: what follows is a stray word
        {{"--mute", "--", "--mono"},
         false,
         false,
         false,
         true,
         none,
         "unexpected argument '--mono'"},
        {{"save", "--mute"}, false, false, false, true, none, "unexpected argument 'save'"},
        {{"--m"},
         false,
         false,
         false,
         false,
         none,
         "option '--m' is ambiguous; possibilities: '--mono' '--mute'"},
        {{"--record-sound"},
         false,
         false,
         false,
         false,
         none,
         "option '--record-sound' needs a file name"},
        {{"--record-sound="},
         false,
         false,
         false,
         false,
         none,
         "option '--record-sound' needs a file name"},
        {{"--record-sounds", "x.wav"},
         false,
         false,
         false,
         false,
         none,
         "unknown option '--record-sounds'"},
        {{"--frobnicate=3"}, false, false, false, false, none, "unknown option '--frobnicate=3'"},
        {{"--mu=loud"}, false, false, false, false, none, "option '--mute' takes no value"},
        {{"--help=me"}, false, false, false, false, none, "option '--help' takes no value"},
        {{"-x"}, false, false, false, false, none, "unknown option '-x'"},
        // the first fault is the one reported
        {{"-q", "--frobnicate"}, false, false, false, false, none, "unknown option '-q'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        const std::string label = joined(c.arguments);
        EXPECT_EQ(line.help, c.help) << label;
        EXPECT_EQ(line.version, c.version) << label;
        EXPECT_EQ(line.monochrome, c.mono) << label;
        EXPECT_EQ(line.mute, c.mute) << label;
        EXPECT_EQ(line.recordSound, c.record) << label;
        // Compares the whole message, so a change of wording, or of the order in which the
        // possibilities are listed, must be made here too. A row without a fault passes only if
        // error is empty.
        EXPECT_EQ(line.error, c.error) << label;
    }
}

// The recording's flags: --record and --replay name their files, --fast needs a replay, and a
// run either records or replays.
TEST(CommandLine, RecordingFlags) {
    // Hides the Case of the enclosing namespace inside this test, since other fields are compared
    // here.
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::string> record, replay;
        // Both are set by their own option alone: "--fast" without a replay is a fault, yet fast
        // is still expected to be true.
        bool fast, fasti;
        std::optional<std::string> error;
    };
    const std::nullopt_t none = std::nullopt;
    // An exact name wins over a longer option that begins with it: "--fast" is not ambiguous
    // although "--fasti" exists, nor is "--record" beside "--record-sound". Only the shortened
    // "--rec" is. When "--record" and "--replay" meet, both file names are kept and the fault is
    // added to them.
    const Case cases[] = {
        {{"--record", "c.rec", "--mute"}, "c.rec", none, false, false, none},
        {{"--replay=c.rec", "--fast"}, none, "c.rec", true, false, none},
        {{"--fasti"}, none, none, false, true, none},
        {{"--replay", "c.rec", "--window"}, none, "c.rec", false, false, none},
        {{"--record="}, none, none, false, false, "option '--record' needs a file name"},
        {{"--replay"}, none, none, false, false, "option '--replay' needs a file name"},
        {{"--fast"}, none, none, true, false, "option '--fast' goes with '--replay'"},
        {{"--record", "a", "--replay", "b"},
         "a",
         "b",
         false,
         false,
         "options '--record' and '--replay' exclude each other"},
        {{"--rec", "a"},
         none,
         none,
         false,
         false,
         "option '--rec' is ambiguous; possibilities: '--record-sound' '--record'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        const std::string label = joined(c.arguments);
        EXPECT_EQ(line.record, c.record) << label;
        EXPECT_EQ(line.replay, c.replay) << label;
        EXPECT_EQ(line.fast, c.fast) << label;
        EXPECT_EQ(line.fasti, c.fasti) << label;
        EXPECT_EQ(line.error, c.error) << label;
    }
}

// The reader's flags: --transcript names its file, for the terminal and the window alike;
// --plain is the terminal's alone.
TEST(CommandLine, ReaderFlags) {
    // The window flag has no column here. Rows with "--window" show only whether the parser
    // accepts it next to the other options.
    struct Case {
        std::vector<std::string> arguments;
        bool plain;
        std::optional<std::string> transcript;
        std::optional<std::string> error;
    };
    const std::nullopt_t none = std::nullopt;
    // "--plain" clashes with "--window" but leaves plain set, while "--transcript" goes with the
    // window, with a replay and with a fast replay. "--pl" and "--tr=acta.txt" show that
    // abbreviations work here too, with a value attached as well.
    const Case cases[] = {
        {{"--plain", "--transcript", "acta.txt"}, true, "acta.txt", none},
        {{"--pl", "--tr=acta.txt"}, true, "acta.txt", none},
        {{"--window", "--transcript", "acta.txt"}, false, "acta.txt", none},
        {{"--replay", "c.rec", "--transcript", "acta.txt"}, false, "acta.txt", none},
        {{"--transcript"}, false, none, "option '--transcript' needs a file name"},
        {{"--transcript="}, false, none, "option '--transcript' needs a file name"},
        {{"--plain=yes"}, false, none, "option '--plain' takes no value"},
        {{"--plain", "--window"},
         true,
         none,
         "options '--plain' and '--window' exclude each other"},
        {{"--replay", "c.rec", "--fast", "--transcript", "acta.txt"}, false, "acta.txt", none},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        const std::string label = joined(c.arguments);
        EXPECT_EQ(line.plain, c.plain) << label;
        EXPECT_EQ(line.transcript, c.transcript) << label;
        EXPECT_EQ(line.error, c.error) << label;
    }
}

TEST(CommandLine, HelpAndVersionTexts) {
    const std::string usage = usageText();
    // Searches for the option together with its placeholder, so renaming FILE in the usage text
    // fails the test even if the option itself is unchanged.
    for (const char* flag : {"--mono", "--mute", "--record-sound FILE.wav", "--user-saves",
                             "--plain", "--transcript FILE", "--help", "--version"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    const std::string version = versionText();
    // With a start position of 0, rfind can match only at the very beginning, so this checks a
    // prefix. VORTAN_VERSION has to be a string literal, because it is joined to its neighbours by
    // the preprocessor's and compiler's literal concatenation.
    EXPECT_EQ(version.rfind("vortan " VORTAN_VERSION "\nCopyright (C) 2026 ", 0), 0u) << version;
    EXPECT_NE(version.find("License MIT"), std::string::npos) << version;
}
