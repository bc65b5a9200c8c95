#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/pauses.h"
#include "game_fixture.h"
#include "platform/terminal_keys.h"

namespace {

TEST(KeyMenuLoop, MatchesExactlyAndInOrder) {
    TestGame t;
    // Shift+F, an extended key that begins with "f"'s code, and a two-character key that
    // holds "f" never match; "f" does.
    t.device.typeText("F");
    t.device.typeKey(key::extended('f'));
    t.device.typeKey("fi");
    t.device.typeKey("");
    t.device.typeText("xf");
    EXPECT_EQ(keyMenuLoop(t.console(), "if"), 'f');
    EXPECT_EQ(t.device.keysLeft(), 0u);
}

TEST(KeyMenuLoop, LeavesLaterKeysWaiting) {
    TestGame t;
    t.device.typeText("n8");
    EXPECT_EQ(keyMenuLoop(t.console(), "in"), 'n');
    EXPECT_EQ(pollKey(t.console()), "8");
    EXPECT_EQ(pollKey(t.console()), "");
}

TEST(AwaitAnyKey, AnyKeyEndsItAfterThePrompt) {
    for (std::string k : {std::string(1, key::kEscape), std::string("a"), key::extended(59)}) {
        TestGame t;
        t.device.typeKey(k);
        t.device.typeText("z");
        awaitAnyKey(t.console());
        EXPECT_EQ(t.row(23).substr(6, 16), "preme RETURNum !");
        EXPECT_EQ(t.device.nowMicros(), 1000 * kCountPauseStepMicros);
        EXPECT_EQ(pollKey(t.console()), "z") << "only one key is taken";
    }
}

TEST(CountPause, TakesTimeInProportionAndReadsNoKeys) {
    TestGame t;
    t.device.typeText("q");
    countPause(t.console(), 12000);
    EXPECT_EQ(t.device.nowMicros(), 3'000'000);
    EXPECT_EQ(t.device.keysLeft(), 1u);
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> keys;
};

TEST(TerminalKeys, DecodesWhatCommonTerminalsSend) {
    using key::extended;
    namespace s = key::scan;
    const DecodeCase cases[] = {
        {"letters", "aZ1 ", {"a", "Z", "1", " "}},
        {"enter and tab", "\r\t", {"\r", "\t"}},
        {"backspace as DEL and ^H", "\x7f\x08", {"\b", "\b"}},
        {"lone escape", "\x1b", {"\x1b"}},
        {"ctrl keys", "\x01\x03\x1a\x1c\x1d", {"\x01", "\x03", "\x1a", "\x1c", "\x1d"}},
        {"arrows",
         "\x1b[A\x1b[B\x1b[C\x1b[D",
         {extended(s::kUp), extended(s::kDown), extended(s::kRight), extended(s::kLeft)}},
        {"application arrows", "\x1bOA\x1bOD", {extended(s::kUp), extended(s::kLeft)}},
        {"home end xterm",
         "\x1b[H\x1b[F\x1bOH\x1bOF",
         {extended(s::kHome), extended(s::kEnd), extended(s::kHome), extended(s::kEnd)}},
        {"home end vt",
         "\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
         {extended(s::kHome), extended(s::kEnd), extended(s::kHome), extended(s::kEnd)}},
        {"editing block",
         "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
         {extended(s::kInsert), extended(s::kDelete), extended(s::kPageUp),
          extended(s::kPageDown)}},
        {"ctrl arrows xterm",
         "\x1b[1;5D\x1b[1;5C\x1b[1;5F\x1b[1;5H",
         {extended(s::kCtrlLeft), extended(s::kCtrlRight), extended(s::kCtrlEnd),
          extended(s::kCtrlHome)}},
        {"ctrl arrows rxvt",
         "\x1bOd\x1bOc\x1b[8^",
         {extended(s::kCtrlLeft), extended(s::kCtrlRight), extended(s::kCtrlEnd)}},
        {"shifted arrow is the arrow", "\x1b[1;2D", {extended(s::kLeft)}},
        {"F1-F4 ss3", "\x1bOP\x1bOS", {extended(59), extended(62)}},
        {"F5 F10 csi", "\x1b[15~\x1b[21~", {extended(63), extended(68)}},
        {"F1 linux console", "\x1b[[A\x1b[[E", {extended(59), extended(63)}},
        {"F12 has no key", "\x1b[24~x", {"x"}},
        {"alt letters",
         "\x1b"
         "c\x1bQ",
         {extended(46), extended(16)}},
        {"escape then digit",
         "\x1b"
         "1",
         {"\x1b", "1"}},
        {"mouse report dropped", "\x1b[<0;3;4Mz", {"z"}},
        {"umlauts to cp437",
         "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xc3\x9c",
         {"\x84", "\x94", "\x81", "\xe1", "\x9a"}},
        {"glyph not in cp437 dropped",
         "\xe2\x82\xac"
         "a",
         {"a"}},
        {"broken utf-8 dropped",
         "\xc3"
         "a\xff",
         {"a"}},
    };
    const KeyDecoder decoder;
    for (const DecodeCase& c : cases) EXPECT_EQ(decoder.decode(c.bytes), c.keys) << c.name;
}

TEST(TerminalKeys, Latin1LocaleMapsBytesToCp437) {
    KeyDecoder decoder;
    decoder.utf8 = false;
    EXPECT_EQ(decoder.decode("\xe4\xdf"), (std::vector<std::string>{"\x84", "\xe1"}));
}

TEST(TerminalKeys, TellsASequenceCutOffInTheMiddle) {
    EXPECT_TRUE(endsInsideEscape("\x1b"));
    EXPECT_TRUE(endsInsideEscape("ab\x1b["));
    EXPECT_TRUE(endsInsideEscape("\x1b[1;5"));
    EXPECT_TRUE(endsInsideEscape("\x1bO"));
    EXPECT_TRUE(endsInsideEscape("\x1b[["));
    EXPECT_FALSE(endsInsideEscape("\x1b[[A"));
    EXPECT_FALSE(endsInsideEscape("\x1b[A"));
    EXPECT_FALSE(endsInsideEscape("\x1b[1;5D"));
    EXPECT_FALSE(endsInsideEscape("\x1bOP"));
    EXPECT_FALSE(endsInsideEscape("\x1b"
                                  "c"));
    EXPECT_FALSE(endsInsideEscape("plain"));
}
} // namespace
