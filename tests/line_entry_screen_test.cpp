#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/colours.h"
#include "console/keys.h"
#include "console/line_entry.h"
#include "console/printing.h"
#include "console/sound.h"
#include "console/title_bar.h"
#include "game_fixture.h"

namespace {

// A text as rowText shows it from column 1: UTF-8, padded with blanks to 80 characters.
std::string padded(std::string text) {
    int characters = 0;
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return text + std::string(kScreenColumns - characters, ' ');
}

const std::string kBlankRow(kScreenColumns, ' ');

std::string enterText(TestGame& t, std::string_view prompt = "") {
    return enterLineText(t.console(), t.game.sound, prompt);
}
float enterNumber(TestGame& t) {
    return enterLineNumber(t.console(), t.game.sound);
}
void typeExtended(TestGame& t, std::initializer_list<unsigned char> scanCodes) {
    for (unsigned char code : scanCodes) t.device.typeKey(key::extended(code));
}

TEST(LineEntry, InsertInTheMiddleThenEnterTakesTheWholeLine) {
    TestGame t;
    moveCursor(t.console(), 5, 10);
    t.device.typeText("abc");
    typeExtended(t, {key::scan::kLeft, key::scan::kLeft, key::scan::kInsert});
    t.device.typeText("XY\r");
    EXPECT_EQ(enterText(t), "aXYbc");
    EXPECT_EQ(t.row(5), padded("         ? aXYbc"));
    EXPECT_EQ(t.screen().cursorRow, 6);
    EXPECT_EQ(t.screen().cursorColumn, 1);
    EXPECT_FALSE(t.screen().cursorVisible);
}

TEST(LineEntry, TheCursorShowsTheEditPositionWhileTyping) {
    TestGame t;
    moveCursor(t.console(), 3, 1);
    t.device.typeText("abcd");
    typeExtended(t, {key::scan::kHome, key::scan::kRight});
    bool looked = false;
    t.device.whenOutOfKeys = [&] {
        if (looked) return;
        looked = true;
        EXPECT_TRUE(t.screen().cursorVisible);
        EXPECT_EQ(t.screen().cursorRow, 3);
        EXPECT_EQ(t.screen().cursorColumn, 4); // "? a" then the cursor on "b"
        t.device.typeText("\r");
    };
    EXPECT_EQ(enterText(t), "abcd");
    EXPECT_TRUE(looked);
}

// Ins turns the insert mode on and off, and the cursor is tall while it is on; the next
// entry begins in overwrite mode with the underline.
TEST(LineEntry, TheCursorIsTallWhileTheInsertModeIsOn) {
    TestGame t;
    std::vector<bool> tall;
    int wait = 0;
    t.device.typeText("a");
    t.device.whenOutOfKeys = [&] {
        tall.push_back(t.screen().cursorTall);
        if (wait++ < 2)
            typeExtended(t, {key::scan::kInsert});
        else
            t.device.typeText("\r");
    };
    EXPECT_EQ(enterText(t), "a");
    EXPECT_EQ(tall, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(t.screen().cursorTall);
}

TEST(LineEntry, TheEchoWrapsPastColumn80AndShrinksAgain) {
    TestGame t;
    moveCursor(t.console(), 10, 70);
    t.device.typeText("abcdefghijklmnopqrst"); // 9 letters fit on row 10 after "? "
    for (int i = 0; i < 15; ++i) t.device.typeText("\b");
    t.device.typeText("\r");
    EXPECT_EQ(enterText(t), "abcde");
    EXPECT_EQ(t.row(10).substr(69), "? abcde    ");
    EXPECT_EQ(t.row(11), kBlankRow) << "the wrapped part is wiped again";
    EXPECT_EQ(t.screen().cursorRow, 11);
}

TEST(LineEntry, TabAndCtrlEndLeaveOnlyTheLineOnTheScreen) {
    TestGame t;
    moveCursor(t.console(), 7, 1);
    t.device.typeText("abcdefghijkl");
    typeExtended(t, {key::scan::kHome, key::scan::kRight, key::scan::kRight});
    t.device.typeText("\tX");               // blanks over "cdefgh", then X over "i"
    typeExtended(t, {key::scan::kCtrlEnd}); // "jkl" goes
    t.device.typeText("\r");
    EXPECT_EQ(enterText(t), "ab      X");
    EXPECT_EQ(t.row(7), padded("? ab      X"));
}

// Typed text that ends on column 80 puts the cursor on column 1 of the row below, where the
// next character goes; on row 24 that row comes by a scroll. Enter leaves it there.
TEST(LineEntry, ALineThatFillsItsRowEndsOnTheRowBelow) {
    struct Case {
        int row;
        int column;
        std::string typed;
        int filledRow;    // the row that ends with tail once the cursor stands below it
        std::string tail; // the last cells of that row
    };
    const Case cases[] = {
        {10, 71, "abcdefgh", 10, "? abcdefgh"}, // "? " at 71-72, the letters up to column 80
        {10, 79, "", 10, "? "},                 // "? " itself fills the row
        {10, 1, std::string(158, 'w'), 11, std::string(80, 'w')}, // the second row filled
        {24, 71, "abcdefgh", 23, "? abcdefgh"},                   // the row below comes by a scroll
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 100 + c.column);
        TestGame t;
        moveCursor(t.console(), c.row, c.column);
        t.device.typeText(c.typed);
        bool looked = false;
        t.device.whenOutOfKeys = [&] {
            if (looked) return;
            looked = true;
            EXPECT_EQ(t.screen().cursorRow, c.filledRow + 1);
            EXPECT_EQ(t.screen().cursorColumn, 1);
            EXPECT_EQ(t.row(c.filledRow).substr(kScreenColumns - c.tail.size()), c.tail);
            t.device.typeText("\r");
        };
        EXPECT_EQ(enterText(t), c.typed);
        EXPECT_TRUE(looked);
        EXPECT_EQ(t.row(c.filledRow).substr(kScreenColumns - c.tail.size()), c.tail);
        EXPECT_EQ(t.row(c.filledRow + 1), kBlankRow);
        EXPECT_EQ(t.screen().cursorRow, c.filledRow + 1);
        EXPECT_EQ(t.screen().cursorColumn, 1);
    }
}

TEST(LineEntry, ALongEchoOnRow24ScrollsTheScreenTitleBarIncluded) {
    TestGame t;
    showTitleBar(t.console());
    moveCursor(t.console(), 23, 1);
    printText(t.console(), "row 23");
    moveCursor(t.console(), 24, 1);
    const std::string line = std::string(78, 'x') + "yz";
    t.device.typeText(line + "\r");
    EXPECT_EQ(enterText(t), line);
    EXPECT_EQ(t.row(1), kBlankRow) << "the title bar scrolled away";
    EXPECT_EQ(t.row(21).substr(0, 6), "row 23");
    EXPECT_EQ(t.row(22), "? " + std::string(78, 'x'));
    EXPECT_EQ(t.row(23), padded("yz"));
    EXPECT_EQ(t.screen().cursorRow, 24);
}

TEST(LineEntry, TheLongestLineIs255CharactersAndMoreRingTheBell) {
    TestGame t;
    moveCursor(t.console(), 2, 1);
    t.device.typeText(std::string(257, 'q') + "\r");
    EXPECT_EQ(enterText(t), std::string(255, 'q'));
    EXPECT_EQ(t.device.bells, 2);
    EXPECT_EQ(t.row(5), padded(std::string(17, 'q'))); // 2 + 255 cells from (2, 1)
    EXPECT_EQ(t.screen().cursorRow, 6);
}

// On a generator where the bell is a tone of its own time, a paste far past the longest line
// is still read at once: the bell that sounds for the first refused key answers the keys
// behind it, however many. A key refused once that bell has ended rings again.
TEST(LineEntry, RefusedKeysFasterThanTheBellShareOneBell) {
    constexpr std::int64_t kBellMicros = (kBellTone.units + kBellGap.units) * kToneUnitMicros;
    struct Case {
        const char* name;
        std::size_t pasted;                // characters at once, the longest line and more
        std::vector<std::int64_t> laterAt; // when each key after them arrives
        std::string last;                  // the key that ends the entry, right after them
        int bells;
    };
    const Case cases[] = {
        {"a paste, then Enter", 255 + 10'000, {}, "\r", 1},
        {"a paste, then Ctrl+C", 255 + 10'000, {}, "\x03", 1},
        {"keys apart, one during a bell", 255, {1'000'000, 1'050'000, 2'000'000}, "\r", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessDevice device;
        HeadlessToneOutput tones(device, ToneHearing::heard);
        Console console(device);
        Sound sound(tones);
        device.typeText(std::string(c.pasted, 'q'));
        for (const std::int64_t at : c.laterAt) device.typeKeyAt(at, "p");
        const std::int64_t lastAt = c.laterAt.empty() ? 0 : c.laterAt.back();
        device.typeKeyAt(lastAt, c.last);
        try {
            EXPECT_EQ(enterLineText(console, sound), std::string(255, 'q'));
            EXPECT_EQ(c.last, "\r");
        } catch (const ProgramInterrupted&) {
            EXPECT_EQ(c.last, "\x03");
        }
        EXPECT_LT(device.nowMicros(), lastAt + kBellMicros)
            << "the last key waited behind the bells";
        const std::vector<SoundedTone>& sounded = tones.sounded();
        EXPECT_EQ(std::count_if(sounded.begin(), sounded.end(),
                                [](const SoundedTone& s) { return s.tone == kBellTone; }),
                  c.bells);
    }
}

TEST(LineEntry, ARefusedNumberIsAskedForAgainThreeRowsBelow) {
    TestGame t;
    moveCursor(t.console(), 20, 7);
    t.device.typeText("abc\r5\r");
    EXPECT_EQ(enterNumber(t), 5);
    EXPECT_EQ(t.row(20), padded("      ? abc"));
    EXPECT_EQ(t.row(21), kBlankRow);
    EXPECT_EQ(t.row(22), padded("Korrigieren Sie die Eingabe"));
    EXPECT_EQ(t.row(23), padded("? 5"));
    EXPECT_EQ(t.screen().cursorRow, 24);
    EXPECT_EQ(t.screen().cursorColumn, 1);
}

TEST(LineEntry, AReasonTakesARowOfItsOwn) {
    const std::pair<const char*, const char*> cases[] = {
        {"12.5%\r", "Unverträgliche Datentypen"},
        {"1E400\r", "Überlauf"},
        {"1E39\r", "Überlauf"},
    };
    for (const auto& [keys, reason] : cases) {
        SCOPED_TRACE(keys);
        TestGame t;
        moveCursor(t.console(), 10, 7);
        t.device.typeText(keys);
        t.device.typeText("-2\r");
        EXPECT_EQ(enterNumber(t), -2);
        EXPECT_EQ(t.row(11), kBlankRow);
        EXPECT_EQ(t.row(12), padded(reason)); // rowText gives UTF-8
        EXPECT_EQ(t.row(13), padded("Korrigieren Sie die Eingabe"));
        EXPECT_EQ(t.row(14), padded("? -2"));
    }
}

TEST(LineEntry, RefusalsNearTheBottomScrollTheScreen) {
    TestGame t;
    showTitleBar(t.console());
    moveCursor(t.console(), 3, 11);
    printText(t.console(), "scrolls away");
    moveCursor(t.console(), 12, 11);
    printText(t.console(), "Quot talenta emere vis");
    moveCursor(t.console(), 22, 7);
    t.device.typeText("1E400\r12x\r7\r");
    EXPECT_EQ(enterNumber(t), 7);
    expectGoldenScreen(t.text(), "line_entry_refusals_at_bottom.txt");
    EXPECT_EQ(t.screen().cursorRow, 24);
}

TEST(LineEntry, ThePromptStandsBeforeEveryNewQuestionMark) {
    TestGame t;
    moveCursor(t.console(), 10, 1);
    t.device.typeText("a,b\r\"a,b\"\r");
    EXPECT_EQ(enterText(t, "       "), "a,b");
    EXPECT_EQ(t.row(10), padded("       ? a,b"));
    EXPECT_EQ(t.row(12), padded("Korrigieren Sie die Eingabe"));
    EXPECT_EQ(t.row(13), padded("       ? \"a,b\""));
}

TEST(LineEntry, CtrlCStopsTheProgramWithStatus130) {
    TestGame t;
    moveCursor(t.console(), 8, 1);
    t.device.typeText("12\x03");
    try {
        enterNumber(t);
        FAIL() << "the entry returned";
    } catch (const ProgramInterrupted& interrupted) {
        EXPECT_EQ(interrupted.status, 130);
    }
    EXPECT_EQ(t.row(8), padded("? 12*Unterbrochen*"));
    EXPECT_EQ(t.device.keysLeft(), 0u);
}

TEST(LineEntry, TheEchoUsesTheCurrentColours) {
    TestGame t;
    applyColour(t.console(), 7, 1);
    moveCursor(t.console(), 4, 1);
    t.device.typeText("ab\b\r");
    EXPECT_EQ(enterText(t), "a");
    for (int column : {3, 4}) {
        EXPECT_EQ(t.screen().at(4, column).foreground, 7);
        EXPECT_EQ(t.screen().at(4, column).background, 1);
    }
}

} // namespace

// What the device is told of the entries: the kind once when one begins, however often it
// asks again, and none when it ends, also by Ctrl+C.
struct EntryWatchingDevice : HeadlessDevice {
    std::vector<LineEntryKind> told;
    std::vector<LineEntryKind> runningAtEachKey; // the last kind told when each key is taken
    void lineEntryRunning(LineEntryKind kind) override { told.push_back(kind); }
    std::string takeKey() override {
        std::string key = HeadlessDevice::takeKey();
        if (!key.empty())
            runningAtEachKey.push_back(told.empty() ? LineEntryKind::none : told.back());
        return key;
    }
};

TEST(LineEntry, TheDeviceKnowsWhileAnEntryRunsAndWhatItReads) {
    struct Case {
        bool number;
        std::string keys;
    };
    const Case cases[] = {
        {false, "ab\r"},
        {true, "x\r5\r"}, // refused once, then taken
        {true, "1\x03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        DevicesAndGame<EntryWatchingDevice> t;
        t.device.typeText(c.keys);
        const LineEntryKind kind = c.number ? LineEntryKind::number : LineEntryKind::text;
        try {
            if (c.number)
                enterLineNumber(t.console(), t.game.sound);
            else
                enterLineText(t.console(), t.game.sound);
        } catch (const ProgramInterrupted&) {
        }
        EXPECT_EQ(t.device.told, (std::vector{kind, LineEntryKind::none}));
        EXPECT_EQ(t.device.runningAtEachKey, std::vector(c.keys.size(), kind));
    }
}
