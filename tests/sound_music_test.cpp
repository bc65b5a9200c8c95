/*
 * Checks how music strings become tones, and when tunes, bells and the siren sound and return. The
 * notation tests call the reader directly and compare tones in units; the others play through a
 * console into an output that records each entry with its start, on a simulated clock, so that
 * waiting shows as an exact time. A MusicState carries octave, default length, mode and
 * articulation from string to string, so the order of the plays within a test matters.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

#include "career/tunes.h"
#include "console/music_string.h"
#include "console/sound.h"
#include "game_fixture.h"

// Readable failures: "1047 Hz x 175".
void PrintTo(const Tone& tone, std::ostream* out) {
    *out << tone.hertz << " Hz x " << tone.units;
}
// GoogleTest finds this by argument-dependent lookup, which would miss it inside the unnamed
// namespace below.
void PrintTo(const SoundedTone& s, std::ostream* out) {
    PrintTo(s.tone, out);
    *out << " at " << s.startMicros << " us";
}

namespace {

// For strings that must be valid: a fault fails the test but the tones are still returned. The
// state is changed in place for the next string.
std::vector<Tone> read(std::string_view text, MusicState& state) {
    MusicReading reading = readMusicString(text, state);
    EXPECT_EQ(reading.fault, "") << text;
    return reading.tones;
}

// Rests and the gaps after notes are entries too, so the sum is the whole playing time.
int totalUnits(const std::vector<Tone>& tones) {
    return std::accumulate(tones.begin(), tones.end(), 0,
                           [](int sum, const Tone& t) { return sum + t.units; });
}

// The end is exclusive: an entry that follows without a pause starts at exactly this time.
std::int64_t endOf(const SoundedTone& s) {
    return s.startMicros + s.tone.units * kToneUnitMicros;
}

} // namespace

TEST(MusicString, ElectedTuneEntryByEntry) {
    TestGame t;
    playMusic(t.console(), t.game.sound, tune::kElected);
    const std::vector<SoundedTone>& sounded = t.tones.sounded();
    // A quarter lasts 200 units here. The first note is a dotted quarter of 300: 7/8 of it sounds,
    // 262.5 cut to 262, and the remaining 37.5 is a silence cut to 37. An eighth gives 87 and 12
    // in the same way.
    const std::vector<Tone> firstNine = {{587, 262}, {0, 37},   {440, 87}, {0, 12}, {494, 87},
                                         {0, 12},    {440, 87}, {0, 12},   {0, 100}};
    ASSERT_EQ(sounded.size(), 18u);
    std::int64_t start = 0;
    for (std::size_t i = 0; i < sounded.size(); ++i) {
        if (i < firstNine.size()) {
            EXPECT_EQ(sounded[i].tone, firstNine[i]) << "entry " << i;
        }
        // The half units lost by cutting are not made up: the next entry starts where the
        // shortened one ends.
        EXPECT_EQ(sounded[i].startMicros, start) << "entry " << i;
        start = endOf(sounded[i]);
    }
    // The second half repeats the first, ending on P16 instead of P8.
    for (std::size_t i = 9; i < 17; ++i) EXPECT_EQ(sounded[i].tone, firstNine[i - 9]);
    EXPECT_EQ(sounded[17].tone, (Tone{0, 50}));
    // Octave and default length outlive the tune and apply to the next one unless it sets its own.
    EXPECT_EQ(t.game.sound.music.octave, 2);
    EXPECT_EQ(t.game.sound.music.defaultLength, 8);
    // In the foreground it returns when the last entry begins to sound.
    EXPECT_EQ(t.device.nowMicros(), sounded.back().startMicros);
}

TEST(MusicString, ReadsTheNotation) {
    struct Case {
        const char* text;
        std::vector<Tone> tones;
        // A length written on a note holds for that note alone; only L changes the default.
        int defaultLengthAfter;
    };
    // A whole note is 800 units. For l13c, 800 / 13 is 61.5, of which 7/8 gives 53 and 1/8 gives 7
    // after cutting; legato keeps 61 in one entry. Staccato sounds 3/4, so a quarter splits into
    // 150 and 50. Each dot adds half of the last addition: c4.. is 200 + 100 + 50 = 350. A length
    // of 0 on a note means the default, while p0 adds no entry.
    const Case cases[] = {
        {"o2a", {{440, 175}, {0, 25}}, 4},
        {"o3c", {{523, 175}, {0, 25}}, 4},
        {"o1d-", {{139, 175}, {0, 25}}, 4},
        {"o1c+", {{139, 175}, {0, 25}}, 4},
        {"o1c#", {{139, 175}, {0, 25}}, 4},
        {"o6b", {{7902, 175}, {0, 25}}, 4},
        {"o0c", {{65, 175}, {0, 25}}, 4}, // 4186 / 64 = 65.4
        {"mlo3c2.", {{523, 600}}, 4},
        {"mlc4..", {{1047, 350}}, 4},
        {"mlc13", {{1047, 61}}, 4},
        {"l13c", {{1047, 53}, {0, 7}}, 13},
        {"msc", {{1047, 150}, {0, 50}}, 4},
        {"mlc64", {{1047, 12}}, 4},
        {"msc64", {{1047, 9}, {0, 3}}, 4},
        {"c8c", {{1047, 87}, {0, 12}, {1047, 175}, {0, 25}}, 4},
        {"c0", {{1047, 175}, {0, 25}}, 4},
        {"l8p2c", {{0, 400}, {1047, 87}, {0, 12}}, 8},
        {"p4.", {{0, 300}}, 4},
        {"p0", {}, 4},
        {" O 3\tL 8 d ", {{587, 87}, {0, 12}}, 8},
        {"MBML", {}, 4},
    };
    for (const Case& c : cases) {
        // A fresh state keeps the cases independent; its octave is 4, so a bare c is 1047 Hz where
        // o3c is 523.
        MusicState state;
        EXPECT_EQ(read(c.text, state), c.tones) << c.text;
        EXPECT_EQ(state.defaultLength, c.defaultLengthAfter) << c.text;
    }
}

TEST(MusicString, ReportsAStringThatBreaksTheNotation) {
    // The faults include unknown letters, missing numbers, numbers out of range, a second
    // accidental, and sharps or flats on notes that do not take them.
    const char* faults[] = {"x",  "o7", "o",  "l0", "l65", "p65", "p",    "b+",
                            "e#", "c-", "f-", "mx", "m",   "c65", "t120", "o3c+-"};
    for (const char* text : faults) {
        MusicState state;
        const MusicReading reading = readMusicString(text, state);
        EXPECT_NE(reading.fault.find("character"), std::string::npos) << text;
    }
    MusicState state;
    // Characters are counted from 1, so the z after o3cd is the fifth.
    EXPECT_NE(readMusicString("o3cdz", state).fault.find("character 5"), std::string::npos);
#ifndef NDEBUG
    TestGame t;
    EXPECT_THROW(playMusic(t.console(), t.game.sound, "o3cq"), std::logic_error);
#endif
}

TEST(MusicString, TheNineTunesReadInTheGamesOrder) {
    struct Case {
        std::string_view tune;
        std::size_t entries;
        int units;
    };
    // The elected tune shows the sum: 299 for the dotted quarter, 3 x 99 for the eighths and a
    // rest of 100 make 696; the repeat ends on a rest of 50 and makes 646, together 1342.
    const Case cases[] = {
        {tune::kExamA, 19, 1303},    {tune::kExamB, 16, 1616},    {tune::kGames, 36, 2990},
        {tune::kApplause, 18, 1342}, {tune::kElected, 18, 1342},  {tune::kDeathA, 16, 1794},
        {tune::kDeathB, 18, 1594},   {tune::kVictoryA, 30, 3198}, {tune::kVictoryB, 30, 3198},
    };
    // One state serves all nine tunes, so a setting left by one reaches the next and the order of
    // the cases matters.
    MusicState state;
    for (const Case& c : cases) {
        const std::vector<Tone> tones = read(c.tune, state);
        EXPECT_EQ(tones.size(), c.entries) << c.tune;
        EXPECT_EQ(totalUnits(tones), c.units) << c.tune;
        EXPECT_EQ(state.tempo, 120);
    }
    // Only the games tune changed the mode last; the death tune's legato did not stay.
    EXPECT_EQ(state.mode, MusicMode::foreground);
    EXPECT_EQ(state.articulation, Articulation::normal);
}

TEST(Sound, TheModeCarriesOverFromTuneToTune) {
    TestGame t;
    Sound& sound = t.game.sound;
    playMusic(t.console(), sound, tune::kExamA);
    playMusic(t.console(), sound, tune::kExamB);
    EXPECT_EQ(t.device.nowMicros(), 0) << "both examination tunes play in the background";
    EXPECT_EQ(sound.music.mode, MusicMode::background);

    // Queued straight after them, the elected tune waits only for room in the queue: 35
    // entries are there, so its last one goes in when the 15th has finished.
    playMusic(t.console(), sound, tune::kElected);
    // Three of its 18 entries fit at once, making 38 unfinished; each of the other 15 needs one
    // more entry to finish first.
    EXPECT_EQ(t.device.nowMicros(), endOf(t.tones.sounded()[14]));

    // All three tunes come to 4261 units, about 10.7 seconds, so this empties the queue.
    sleepMicros(t.device, 20'000'000);
    const std::int64_t before = t.device.nowMicros();
    playMusic(t.console(), sound, tune::kElected);
    EXPECT_EQ(t.device.nowMicros(), before) << "with room, a background tune returns at once";

    sleepMicros(t.device, 20'000'000);
    playMusic(t.console(), sound, tune::kGames);
    playMusic(t.console(), sound, tune::kElected);
    const std::vector<SoundedTone>& sounded = t.tones.sounded();
    EXPECT_EQ(t.device.nowMicros(), sounded.back().startMicros)
        << "after the games tune the elected tune waits for its last entry";
    // The elected tune has 18 entries, so the 19th from the end is the last of the games tune.
    EXPECT_GT(sounded.back().startMicros, endOf(sounded[sounded.size() - 19]));
}

TEST(Sound, BeepWaitsForABackgroundTune) {
    TestGame t;
    playMusic(t.console(), t.game.sound, tune::kExamA);
    EXPECT_EQ(t.device.bells, 0);
    EXPECT_EQ(t.device.nowMicros(), 0);
    beep(t.console(), t.game.sound);
    EXPECT_EQ(t.device.bells, 1);
    // 1303 units of 2500 microseconds are 3,257,500: the bell rang only when the whole tune had
    // ended.
    EXPECT_EQ(t.device.nowMicros(), 1303 * kToneUnitMicros);
    beep(t.console(), t.game.sound);
    EXPECT_EQ(t.device.bells, 2);
    EXPECT_EQ(t.device.nowMicros(), 1303 * kToneUnitMicros) << "a bell alone takes no time";
}

// Where the bell is a tone of the generator, a screen's beeps in a row stay apart: each waits
// for the bell before it and its gap.
TEST(Sound, BeepsInARowStayApartOnTheGenerator) {
    // TestGame rings the device's bell, so this test builds its own output, on which the bell's
    // tone is heard.
    HeadlessDevice device;
    HeadlessToneOutput tones(device, ToneHearing::heard);
    Console console(device);
    Sound sound(tones);
    beep(console, sound);
    beep(console, sound);
    const std::int64_t bell = kBellTone.units * kToneUnitMicros;
    const std::int64_t gap = kBellGap.units * kToneUnitMicros;
    // The gap is queued as an entry of its own, which is why the second bell starts at bell + gap
    // and not directly at the end of the first.
    const std::vector<SoundedTone> expected = {
        {kBellTone, 0}, {kBellGap, bell}, {kBellTone, bell + gap}, {kBellGap, 2 * bell + gap}};
    EXPECT_EQ(tones.sounded(), expected);
    EXPECT_EQ(device.bells, 0) << "the generator's bell is the only one";
}

// The device's bell rings wherever the bell's tone is not heard, unless the player muted the
// sound; the tone keeps the bell's time on every generator that has one.
TEST(Sound, TheDevicesBellRingsOnlyWhereTheBellsToneIsNotHeardAndNotMuted) {
    struct Case {
        ToneHearing hearing;
        int deviceBells;
        bool toneQueued;
    };
    const Case cases[] = {
        {ToneHearing::heard, 0, true},
        {ToneHearing::unheard, 1, true},
        {ToneHearing::muted, 0, true},
        {ToneHearing::bellOnDevice, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hearing));
        HeadlessDevice device;
        HeadlessToneOutput tones(device, c.hearing);
        Console console(device);
        Sound sound(tones);
        beep(console, sound);
        EXPECT_EQ(device.bells, c.deviceBells);
        // A queued bell is two entries, tone and gap, whether or not it can be heard.
        const std::vector<SoundedTone> bell = {{kBellTone, 0},
                                               {kBellGap, kBellTone.units * kToneUnitMicros}};
        EXPECT_EQ(tones.sounded(), c.toneQueued ? bell : std::vector<SoundedTone>{});
    }
}

TEST(Sound, TheSirenFallsIn146ContiguousTones) {
    TestGame t;
    sirenSweep(t.console(), t.game.sound, Siren{2000, 550, 500});
    const std::vector<SoundedTone>& sounded = t.tones.sounded();
    ASSERT_EQ(sounded.size(), 146u);
    int units = 0;
    for (std::size_t i = 0; i < sounded.size(); ++i) {
        // Steps of 10 Hz from 2000 down to 550, both ends included, make 1450 / 10 + 1 = 146
        // tones.
        EXPECT_EQ(sounded[i].tone.hertz, 2000 - 10 * static_cast<int>(i));
        if (i > 0) {
            EXPECT_EQ(sounded[i].startMicros, endOf(sounded[i - 1])) << i;
        }
        units += sounded[i].tone.units;
    }
    EXPECT_EQ(sounded.front().tone, (Tone{2000, 6})); // 0.25 tick is 5.5 units
    // The tones lengthen as they fall: 500 / 550 is 0.909 of a tick, and at 22 units a tick that
    // gives 20.
    EXPECT_EQ(sounded.back().tone, (Tone{550, 20}));
    EXPECT_EQ(units, 1435);
    // Each tone is queued when the one before has begun; the last returns at once.
    EXPECT_EQ(t.device.nowMicros(), sounded[144].startMicros);
}

TEST(Sound, PlayToneInTheBackgroundOnlyQueues) {
    TestGame t;
    t.game.sound.music.mode = MusicMode::background;
    playTone(t.console(), t.game.sound, 1000, 1.0f);
    playTone(t.console(), t.game.sound, 800, 0.5f);
    EXPECT_EQ(t.device.nowMicros(), 0);
    // Durations are given in ticks of 22 units, so half a tick is 11. The second start lies ahead
    // of the clock, which is still at zero: the record holds when an entry is due to sound.
    const std::vector<SoundedTone> expected = {{{1000, 22}, 0}, {{800, 11}, 22 * kToneUnitMicros}};
    EXPECT_EQ(t.tones.sounded(), expected);
}

TEST(Sound, SleepOrKeyEndsOnANewKeyAndLeavesIt) {
    TestGame t;
    t.device.typeText("x");
    sleepOrKey(t.console(), 4);
    EXPECT_EQ(t.device.nowMicros(), 4'000'000) << "a key already waiting does not end it";

    // This key comes one second into the second sleep, which would otherwise last until 8 seconds.
    // The x is still unread then, so a waiting key does not hide a new one.
    t.device.typeKeyAt(5'000'000, "y");
    sleepOrKey(t.console(), 4);
    EXPECT_EQ(t.device.nowMicros(), 5'000'000);
    // Both keys come out in the order typed, so neither sleep consumed one.
    EXPECT_EQ(readKey(t.device, 0), "x");
    EXPECT_EQ(readKey(t.device, 0), "y");
}
