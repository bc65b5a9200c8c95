/*
 * Feeds terminal bytes to the key decoder and compares the PC keys that come out, then checks the
 * character sets used for showing glyphs and reading typed bytes. Bytes enter a TerminalInput
 * through addBytes with their arrival time, and takeKey is called until it has no more to give.
 * Times are plain numbers passed in, so the tests set every delay exactly and never sleep.
 * charsetOf gives both directions of a locale's charset, and keysOf puts its keys half into the
 * input.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/keys.h"
#include "editions/terminal/locale_charset.h"
#include "editions/terminal/terminal_input.h"

namespace {

using key::extended;
using Keys = std::vector<std::string>;

// Every key the bytes make when they all arrive at once and have long settled.
Keys keysOf(std::string_view bytes, const KeyCharset& charset = {}) {
    // The input keeps its own default escape time here; only the charset is replaced. A default
    // KeyCharset reads UTF-8, as the umlaut cases below show.
    TerminalInput input;
    input.charset = charset;
    addBytes(input, bytes, 0);
    Keys keys;
    while (auto k = takeKey(input, 1'000'000)) keys.push_back(*k);
    // One second on, nothing may still be waiting: even dropped or cut-off sequences must have
    // left the buffer.
    EXPECT_TRUE(input.bytes.empty()) << "bytes left over";
    return keys;
}

// One row of the decoding table: bytes that arrive together and the keys they make, in order.
struct DecodeCase {
    const char* name;
    // A \x escape swallows every hex digit that follows, so rows with c, 1, 0 or a after one split
    // the literal there. The NUL of ctrl+space needs the counted constructor, since a plain
    // literal would end at it and give an empty string.
    std::string bytes;
    Keys keys;
};

TEST(TerminalKeys, DecodesWhatCommonTerminalsSend) {
    namespace s = key::scan;
    // In the xterm forms the number after the semicolon is 1 plus 1 for shift, 2 for alt and 4 for
    // ctrl. So 5 is ctrl, and 8 is all three: "\x1b[15;8~" is F5 with alt winning, 108, four above
    // the 104 of alt+F1. A complete sequence that means no key vanishes whole, like the mouse
    // report before z, while a cut-off one falls apart into alt+[ (26) and its remaining
    // characters.
    const DecodeCase cases[] = {
        {"letters", "aZ1 ", {"a", "Z", "1", " "}},
        {"enter and tab", "\r\t", {"\r", "\t"}},
        {"backspace as DEL and ^H", "\x7f\x08", {"\b", "\b"}},
        {"lone escape", "\x1b", {"\x1b"}},
        {"ctrl keys", "\x01\x03\x1a\x1c\x1d", {"\x01", "\x03", "\x1a", "\x1c", "\x1d"}},
        {"ctrl+space and ctrl+2", std::string(1, '\0'), {extended(3)}},
        {"arrows",
         "\x1b[A\x1b[B\x1b[C\x1b[D",
         {extended(s::kUp), extended(s::kDown), extended(s::kRight), extended(s::kLeft)}},
        {"application arrows", "\x1bOA\x1bOD", {extended(s::kUp), extended(s::kLeft)}},
        {"home end xterm",
         "\x1b[H\x1b[F\x1bOH\x1bOF",
         {extended(s::kHome), extended(s::kEnd), extended(s::kHome), extended(s::kEnd)}},
        {"home end vt and rxvt",
         "\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
         {extended(s::kHome), extended(s::kEnd), extended(s::kHome), extended(s::kEnd)}},
        {"editing block",
         "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
         {extended(s::kInsert), extended(s::kDelete), extended(s::kPageUp),
          extended(s::kPageDown)}},
        {"ctrl cursor keys xterm",
         "\x1b[1;5D\x1b[1;5C\x1b[1;5F\x1b[1;5H\x1b[1;5A\x1b[1;5B\x1b[5;5~\x1b[6;5~\x1b[2;"
         "5~\x1b[3;5~",
         {extended(s::kCtrlLeft), extended(s::kCtrlRight), extended(s::kCtrlEnd),
          extended(s::kCtrlHome), extended(141), extended(145), extended(s::kCtrlPageUp),
          extended(s::kCtrlPageDown), extended(146), extended(147)}},
        {"ctrl cursor keys rxvt",
         "\x1bOd\x1bOc\x1bOa\x1b[8^\x1b[7^\x1b[5^",
         {extended(s::kCtrlLeft), extended(s::kCtrlRight), extended(141), extended(s::kCtrlEnd),
          extended(s::kCtrlHome), extended(s::kCtrlPageUp)}},
        {"alt cursor keys", "\x1b[1;3A\x1b\x1b[D", {extended(152), extended(155)}},
        {"shifted arrows are the arrows",
         "\x1b[1;2D\x1b[c",
         {extended(s::kLeft), extended(s::kRight)}},
        {"shift+tab", "\x1b[Z", {extended(15)}},
        {"F1-F4 ss3", "\x1bOP\x1bOS", {extended(59), extended(62)}},
        {"F1-F4 csi", "\x1b[11~\x1b[14~", {extended(59), extended(62)}},
        {"F5-F12",
         "\x1b[15~\x1b[21~\x1b[23~\x1b[24~",
         {extended(63), extended(68), extended(133), extended(134)}},
        {"F1-F5 linux console", "\x1b[[A\x1b[[E", {extended(59), extended(63)}},
        {"shift F keys xterm",
         "\x1b[1;2P\x1b[1;2S\x1b[15;2~\x1b[24;2~",
         {extended(84), extended(87), extended(88), extended(136)}},
        {"ctrl F keys xterm and old ss3 form",
         "\x1b[1;5P\x1bO5Q\x1b[21;5~\x1b[23;5~",
         {extended(94), extended(95), extended(103), extended(137)}},
        {"alt F keys xterm", "\x1b[1;3R\x1b[24;3~", {extended(106), extended(140)}},
        {"alt wins over ctrl and shift", "\x1b[15;8~\x1b[1;6P", {extended(108), extended(94)}},
        {"shift F keys rxvt and linux",
         "\x1b[25~\x1b[34~\x1b[23$\x1b[24$",
         {extended(86), extended(93), extended(135), extended(136)}},
        {"ctrl F keys rxvt",
         "\x1b[11^\x1b[24^\x1b[25@",
         {extended(94), extended(138), extended(96)}},
        {"alt F keys rxvt", "\x1b\x1b[11~\x1b\x1b[24~", {extended(104), extended(140)}},
        {"alt letters",
         "\x1b"
         "c\x1bQ",
         {extended(46), extended(16)}},
        {"alt digits",
         "\x1b"
         "1\x1b"
         "0\x1b-",
         {extended(120), extended(129), extended(130)}},
        {"alt backspace and enter", "\x1b\x7f\x1b\r", {extended(14), extended(28)}},
        {"alt escape", "\x1b\x1b", {extended(1)}},
        {"escape then a key without alt form", "\x1b\x01", {"\x1b", "\x01"}},
        {"unknown sequences dropped", "\x1b[<0;3;4Mz\x1b[99~\x1b[I", {"z"}},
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
        {"cut-off sequence: alt with its introducer, the rest typed",
         "\x1b[1;",
         {extended(26), "1", ";"}},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(keysOf(c.bytes), c.keys) << c.name;
}

// Bytes handed over in one addBytes call, with the time they came in.
struct Arrival {
    int atMs;
    std::string bytes;
};

// One row of the timing table: what arrives when, the moment of reading, and the keys that must be
// ready by then.
struct ArrivalCase {
    const char* name;
    std::vector<Arrival> arrivals;
    int readAtMs; // only what has arrived by then is read
    Keys keys;
    // Rows that leave this out use 25 ms.
    int escapeMs = 25;
};

TEST(TerminalKeys, BytesFormOneKeyOnlyWhenTheyArriveTogether) {
    // The escape time decides what belongs together. With 25 ms, "D" 40 ms after "\x1b[" is too
    // late, so alt+[ (26) and a plain D come out; steps of 10 ms still make an arrow. With 500 ms,
    // f joins an escape 300 ms older as alt+f (33). With 0, only bytes of the same arrival join. A
    // sequence that is still incomplete gives no key until it is finished or its time runs out.
    const ArrivalCase cases[] = {
        {"escape and a letter typed apart", {{0, "\x1b"}, {300, "f"}}, 1000, {"\x1b", "f"}},
        {"escape, O and f typed apart",
         {{0, "\x1b"}, {150, "O"}, {300, "f"}},
         1000,
         {"\x1b", "O", "f"}},
        {"the same bytes at once are one key", {{0, "\x1bOP"}}, 1000, {extended(59)}},
        {"an arrow's bytes 10 ms apart", {{0, "\x1b"}, {10, "["}, {20, "D"}}, 1000, {extended(75)}},
        {"an arrow's bytes too far apart", {{0, "\x1b["}, {40, "D"}}, 1000, {extended(26), "D"}},
        {"alt with a digit", {{0, "\x1b"}, {20, "1"}}, 1000, {extended(120)}},
        {"a lone escape waits for the escape time", {{0, "\x1b"}}, 20, {}},
        {"then counts alone", {{0, "\x1b"}}, 26, {"\x1b"}},
        {"a sequence still arriving waits", {{0, "\x1b[1;"}}, 5, {}},
        {"and is whole once complete", {{0, "\x1b[1;"}, {10, "5D"}}, 50, {extended(115)}},
        {"keys before a waiting escape come out", {{0, "ab\x1b"}}, 5, {"a", "b"}},
        {"a longer escape time joins slower bytes",
         {{0, "\x1b"}, {300, "f"}},
         1000,
         {extended(33)},
         500},
        {"an escape time of 0 joins one read only",
         {{0, "\x1b[A"}, {1, "\x1b"}, {2, "[A"}},
         100,
         {extended(72), "\x1b", "[", "A"},
         0},
        {"a character's bytes split", {{0, "\xc3"}, {1, "\xa4"}}, 100, {"\x84"}},
        {"a sequence longer than the bytes first decoded",
         {{0, "\x1b[" + std::string(40, '0') + "1;5Dx"}},
         1000,
         {extended(115), "x"}},
        {"and while it still arrives", {{0, "\x1b[" + std::string(40, '0') + "1;"}}, 5, {}},
    };
    for (const ArrivalCase& c : cases) {
        TerminalInput input;
        input.escapeMicros = c.escapeMs * 1000;
        // All arrivals go in before the first key is taken, so the input must remember when bytes
        // came: the gaps cannot be seen from the time given to takeKey.
        for (const Arrival& a : c.arrivals)
            if (a.atMs <= c.readAtMs) addBytes(input, a.bytes, a.atMs * 1000);
        Keys keys;
        while (auto k = takeKey(input, c.readAtMs * 1000)) keys.push_back(*k);
        // Left-over bytes are not checked as keysOf does, since a waiting escape rightly stays:
        // "ab\x1b" read at 5 ms gives a and b only.
        EXPECT_EQ(keys, c.keys) << c.name;
    }
}

TEST(TerminalKeys, AWaitingEscapeSettlesByItself) {
    TerminalInput input;
    addBytes(input, "\x1b", 1000);
    // One microsecond early the escape must stay in the buffer, or the next call would find
    // nothing to return.
    EXPECT_EQ(takeKey(input, settlesAtMicros(input) - 1), std::nullopt);
    // The settling time itself already counts as settled.
    EXPECT_EQ(takeKey(input, settlesAtMicros(input)), "\x1b");
    // -1 means that nothing is waiting.
    EXPECT_EQ(settlesAtMicros(input), -1);
}

TEST(TerminalKeys, EscapeTimeFromEscdelay) {
    // The value is in milliseconds, so "100" gives 100'000 microseconds. The whole text must be a
    // number: "10x" falls back to the default, as do an empty and a negative value, while 0 is
    // accepted.
    const std::pair<const char*, std::int64_t> cases[] = {
        {nullptr, kDefaultEscapeMicros},
        {"0", 0},
        {"100", 100'000},
        {"abc", kDefaultEscapeMicros},
        {"-5", kDefaultEscapeMicros},
        {"", kDefaultEscapeMicros},
        {"10x", kDefaultEscapeMicros},
    };
    for (const auto& [value, micros] : cases)
        EXPECT_EQ(escapeMicrosFrom(value), micros) << (value ? value : "unset");
}

TEST(LocaleCharset, ShowsEachGlyphInTheLocalesCharsetOrAnAsciiStandIn) {
    struct Case {
        const char* codeset;
        // A cp437 code, the index into the charset's glyphs.
        std::uint8_t code;
        std::string shown;
    };
    const Case cases[] = {
        {"UTF-8", 0x84, "\xc3\xa4"},    {"UTF-8", 0xC4, "\xe2\x94\x80"},
        {"ISO-8859-1", 0x84, "\xe4"},   {"ISO-8859-1", 0xE1, "\xdf"},
        {"ISO-8859-1", 0x82, "\xe9"},   {"ISO-8859-1", 0x9A, "\xdc"},
        {"ISO-8859-1", 0xC4, "-"},      {"ISO-8859-1", 0x01, "?"},
        {"ISO-8859-15", 0xAB, "1"},     {"ISO-8859-1", 0xAB, "\xbd"},
        {"ANSI_X3.4-1968", 0x84, "a"},  {"ANSI_X3.4-1968", 'A', "A"},
        {"no-such-charset", 0x84, "a"},
    };
    // The code is printed as an int because a std::uint8_t would come out as a character.
    for (const Case& c : cases)
        EXPECT_EQ(charsetOf(c.codeset).glyphs[c.code], c.shown) << c.codeset << " " << int(c.code);
}

TEST(LocaleCharset, ReadsTypedBytesBackInTheLocalesCharset) {
    // The way back from the table above: byte 0xe4 is typed and cp437's 0x84 comes out.
    const KeyCharset latin1 = charsetOf("ISO-8859-1").keys;
    EXPECT_EQ(keysOf("\xe4\xdf\xbd", latin1), (Keys{"\x84", "\xe1", "\xab"}));
    // Latin-9 has the oe ligature where Latin-1 has the half, and no cp437 glyph for it
    EXPECT_EQ(keysOf("\xe4\xbd", charsetOf("ISO-8859-15").keys), (Keys{"\x84"}));
    // ASCII has no byte 0xe4, so it is dropped and the a after it still arrives.
    EXPECT_EQ(keysOf("\xe4"
                     "a",
                     charsetOf("ANSI_X3.4-1968").keys),
              (Keys{"a"}));
}

} // namespace
