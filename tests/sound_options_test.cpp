/*
 * Runs argument lists through parseCommandLine and compares the three fields the sound options
 * touch: mute, recordSound and error. The error's wording and the help text from usageText are
 * checked once, after the table.
 */
#include <gtest/gtest.h>

#include "platform/command_line.h"

TEST(SoundOptions, MuteAndRecordSoundAreRead) {
    struct Case {
        std::vector<std::string> arguments;
        bool mute;
        std::optional<std::string> record;
        bool error;
    };
    // --record-sound takes the next argument as it stands, so "--mute" after it becomes the file
    // name and mute stays false. A missing or empty name is an error and leaves recordSound unset.
    const Case cases[] = {
        {{}, false, std::nullopt, false},
        {{"--mute"}, true, std::nullopt, false},
        {{"--record-sound", "tunes.wav"}, false, "tunes.wav", false},
        {{"--record-sound=tunes.wav", "--mute"}, true, "tunes.wav", false},
        {{"--mono", "--record-sound", "--mute"}, false, "--mute", false}, // a name is a name
        {{"--record-sound"}, false, std::nullopt, true},
        {{"--record-sound="}, false, std::nullopt, true},
        {{"--record-sounds", "x.wav"}, false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        const std::string label = c.arguments.empty() ? "(none)" : c.arguments[0];
        EXPECT_EQ(line.mute, c.mute) << label;
        EXPECT_EQ(line.recordSound, c.record) << label;
        EXPECT_EQ(line.error.has_value(), c.error) << label;
    }
    EXPECT_EQ(*parseCommandLine({"--record-sound"}).error,
              "option '--record-sound' needs a file name");
    const std::string usage = usageText();
    EXPECT_NE(usage.find("--mute"), std::string::npos);
    EXPECT_NE(usage.find("--record-sound FILE.wav"), std::string::npos);
}
