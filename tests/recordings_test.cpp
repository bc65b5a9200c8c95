#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "devices/memory_file_system.h"
#include "game_fixture.h"
#include "game_loop.h"
#include "recording/fast_replay.h"
#include "recording/recording_format.h"
#include "recording/recording_seams.h"

namespace {

const std::filesystem::path kRecordings =
    std::filesystem::path(VORTAN_GOLDEN_DIR).parent_path() / "recordings";

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Recording parsed(const std::string& text) {
    std::string error;
    std::optional<Recording> recording = parseRecording(text, error);
    EXPECT_TRUE(recording) << error;
    return recording.value_or(Recording{});
}

// Escape skips the intro; Varius passes the examination at once (20 of rhetoric, 25 of
// philosophy) and a key after the first name starts the career.
constexpr const char* kToTheCareer = "\x1bxVarius\rGaius\rx";

void quietQuarters(ScriptedDice& dice, int quarters) {
    for (int i = 0; i < quarters; ++i) dice.rig({4, 4, 6}); // no price moves
}

// The way of the career test to the top office, from the intro on.
void toVictory(HeadlessDevice& device, ScriptedDice& dice) {
    device.typeText(kToTheCareer);
    quietQuarters(dice, 1);
    device.typeText("111400\r4");
    for (int i = 0; i < 7; ++i) {
        device.typeText("8");
        dice.rig({5, 10, 4, 6}); // the gold's price rises by 150
    }
    device.typeText("112400\r4");
    const auto years = [&](const std::string& keys, int quarters) {
        device.typeText(keys);
        quietQuarters(dice, quarters);
    };
    for (int i = 0; i < 8; ++i) years("2i", 4);
    for (int i = 0; i < 7; ++i) years("3i", 4);
    const auto games = [&] { device.typeText("411200\r2150\r6"); };
    const auto profession = [&](char which) {
        years(std::string{'6', which, ' '}, 8);
        dice.rig({1});
    };
    games();
    years("51", 4);
    profession('1');
    profession('2');
    years("52", 4);
    games();
    games();
    profession('1');
    profession('2');
    device.typeText("53 ");
}

// Years of leisure past 50: the dice are the clock's, on the virtual clock.
void toDeath(HeadlessDevice& device, ScriptedDice&) {
    device.typeText(kToTheCareer);
    for (int i = 0; i < 35; ++i) device.typeText("9");
}

// Every activity, a save and a load of it, the about pages, then quitting.
void throughEverything(HeadlessDevice& device, ScriptedDice&) {
    device.typeText(kToTheCareer);
    device.typeText("1111\r41121\r4"); // a talent of gold bought and sold
    device.typeText("2i3i");           // a year of each study
    device.typeText("41110\r6");       // games of ten gladiators
    device.typeText("51x");            // too young to stand
    device.typeText("61x");            // two years as advocate
    device.typeText("72ludus\r8");     // saved at 20.25, then a quarter of leisure
    device.typeText("73xyz4");         // the about pages
    device.typeText("71ludus\r9");     // back to 20.25, then a year of leisure
    device.typeText("fi");
}

struct ScriptedCareer {
    const char* name;
    std::function<void(HeadlessDevice&, ScriptedDice&)> script;
};

const ScriptedCareer kCareers[] = {
    {"victory", toVictory},
    {"death", toDeath},
    {"every_activity", throughEverything},
};

// The career played on the headless devices through the recording seams, from the intro
// to its end: the recording's text.
std::string recordCareer(const ScriptedCareer& career) {
    TestGame t;
    career.script(t.device, t.dice);
    std::string text = recordingHeader(VORTAN_VERSION);
    const RecordLine record = [&text](std::string_view line) { text += line; };
    KeysRecorder device(t.device, record);
    DiceRecorder dice(t.dice, record);
    Game game(device, t.tones, t.files, dice);
    const int status = runGame(game, {ScreenId::intro});
    text += endLine(status);
    EXPECT_EQ(t.device.keysLeft(), 0u) << career.name;
    EXPECT_EQ(t.dice.left(), 0u) << career.name;
    return text;
}

// The committed recordings are what the scripted careers make today: a rule that changes
// shows here as a changed file, and below as a replay that diverges.
TEST(Recordings, ScriptedCareersMakeTheCommittedFiles) {
    for (const ScriptedCareer& career : kCareers)
        expectGoldenFile(recordCareer(career), kRecordings / (std::string(career.name) + ".rec"));
}

TEST(Recordings, ReplayAtFullSpeedToTheirFinalScreens) {
    for (const ScriptedCareer& career : kCareers) {
        const std::string name = career.name;
        const ReplayOutcome outcome = replayFast(parsed(fileText(kRecordings / (name + ".rec"))));
        EXPECT_EQ(outcome.divergence, std::nullopt) << name;
        EXPECT_EQ(outcome.status, 0) << name;
        expectGoldenFile(outcome.screen, kRecordings / (name + ".txt"));
    }
}

// A recording replayed at full speed makes the transcript its run made as it was played, so
// a transcript can come from a recording later; the last entry is the final screen.
TEST(Recordings, AFastReplayWritesTheTranscriptOfItsRun) {
    for (const ScriptedCareer& career : kCareers) {
        TestGame t;
        career.script(t.device, t.dice);
        std::string played;
        TranscriptDevice device(t.device, [&played](std::string_view entry) { played += entry; });
        MemoryFileSystem files; // the replay's, which name their folder as the disk does not
        Game game(device, t.tones, files, t.dice);
        runGame(game, {ScreenId::intro});
        device.writeDue();
        std::string replayed;
        replayFast(parsed(fileText(kRecordings / (std::string(career.name) + ".rec"))),
                   [&replayed](std::string_view entry) { replayed += entry; });
        EXPECT_EQ(replayed, played) << career.name;
        const std::string last = "\n" + screenRowsText(game.console.screen) + "\n";
        EXPECT_GT(played.size(), last.size()) << career.name;
        EXPECT_EQ(played.substr(played.size() - last.size()), last) << career.name;
    }
}

TEST(Recordings, TheCareersEndAsTheirNamesSay) {
    const auto career = [](const char* name) {
        return replayFast(parsed(fileText(kRecordings / (std::string(name) + ".rec")))).career;
    };
    // Winning the top office stores nothing: the last office stays the praetorship.
    EXPECT_EQ(career("victory").lastOffice, "praetor");
    EXPECT_EQ(career("victory").age, 43.5f);
    EXPECT_GT(career("death").age, 50);
    // The load brought back the career saved at 20.25, and a year passed after it.
    EXPECT_EQ(career("every_activity").age, 21.25f);
}

// Every way a replay can part from its recording, each made from the recording of a whole
// career by one edit; a recording cut short (by a signal) ends where it ends.
TEST(Recordings, AnEditedRecordingDivergesWhereTheGameAsksOtherwise) {
    const std::string whole = fileText(kRecordings / "every_activity.rec");
    const std::size_t firstDie = whole.find("\ndie ") + 1;
    const std::size_t firstKey = whole.find("\nkey ") + 1;
    const std::size_t end = whole.find("\nend ") + 1;
    const auto withoutLine = [&](std::size_t at) {
        return whole.substr(0, at) + whole.substr(whole.find('\n', at) + 1);
    };
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::string> divergence;
        int status;
    };
    const std::string dieLineText = whole.substr(firstDie, whole.find('\n', firstDie) - firstDie);
    const Case cases[] = {
        {"a die of other sides",
         whole.substr(0, firstDie) + "die 1000 1" + whole.substr(whole.find('\n', firstDie)),
         "a die of " + dieLineText.substr(4, dieLineText.find(' ', 4) - 4) +
             " sides is thrown where the recording holds a die of 1000 sides",
         1},
        {"a die left out", withoutLine(firstDie), std::nullopt, 1},
        {"a key left out", withoutLine(firstKey), std::nullopt, 1},
        {"another end status", whole.substr(0, end) + "end 130\n",
         "the game ended with status 0, recorded 130", 1},
        {"cut before its end", whole.substr(0, end - 200 + whole.substr(end - 200).find('\n') + 1),
         std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const ReplayOutcome outcome = replayFast(parsed(c.text));
        EXPECT_EQ(outcome.divergence.has_value(), c.status != 0) << c.what;
        if (c.divergence) {
            EXPECT_EQ(outcome.divergence, c.divergence) << c.what;
        }
        if (c.status == 0) {
            EXPECT_EQ(outcome.status, 0) << c.what;
        }
    }
}

TEST(RecordingFormat, RefusesWhatIsNoRecording) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "the file is empty"},
        {"vortan-recording 0.1.0", "line 1: the line does not end"},
        {"VORTAN 0.1.0\n", "line 1: no recording of vortan begins so"},
        {"vortan-recording \n", "line 1: no recording of vortan begins so"},
        {"vortan-recording 1\nkey 5 1b\nkey 4 1b\n",
         "line 3: a key's time that is no time after the one before"},
        {"vortan-recording 1\nkey -5 1b\n",
         "line 2: a key's time that is no time after the one before"},
        {"vortan-recording 1\nkey 5 1b2c3d\n", "line 2: a key that is not 1 or 2 bytes in hex"},
        {"vortan-recording 1\nkey 5 1B\n", "line 2: a key that is not 1 or 2 bytes in hex"},
        {"vortan-recording 1\nkey 5 \n", "line 2: a key that is not 1 or 2 bytes in hex"},
        {"vortan-recording 1\ndie 0 1\n", "line 2: a die's sides out of range"},
        {"vortan-recording 1\ndie 6 7\n", "line 2: a die's result that does not fit its sides"},
        {"vortan-recording 1\ndie 6 +3\n", "line 2: a die's result that does not fit its sides"},
        {"vortan-recording 1\nend 0\ndie 6 3\n", "line 3: a line after the end"},
        {"vortan-recording 1\nend 256\n", "line 2: an end status out of range"},
        {"vortan-recording 1\ndie  6 3\n", "line 2: neither a key, a die nor the end"},
        {"vortan-recording 1\nkey 5 1b\r\n", "line 2: a key that is not 1 or 2 bytes in hex"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseRecording(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(RecordingFormat, LinesReadBackAsWritten) {
    const std::string text = recordingHeader("9.9") + keyLine(0, std::string{'\0', ';'}) +
                             keyLine(1523004, "\x1b") + dieLine(6, 4) + endLine(130);
    EXPECT_EQ(text, "vortan-recording 9.9\nkey 0 003b\nkey 1523004 1b\ndie 6 4\nend 130\n");
    const Recording r = parsed(text);
    EXPECT_EQ(r.version, "9.9");
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.events[0].key, std::string("\0;", 2));
    EXPECT_EQ(r.events[1].micros, 1523004);
    EXPECT_EQ(r.events[2].sides, 6);
    EXPECT_EQ(r.events[2].result, 4);
    EXPECT_EQ(r.endStatus, 130);
}

} // namespace
