#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/transcript.h"
#include "devices/transcript_device.h"
#include "game_fixture.h"
#include "game_loop.h"
#include "opening/examination.h"

namespace {

void put(Screen& screen, int row, int column, std::string_view cp437) {
    for (std::size_t i = 0; i < cp437.size(); ++i)
        screen.at(row, column + static_cast<int>(i)).character =
            static_cast<std::uint8_t>(cp437[i]);
    ++screen.revision;
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// An entry without its first line, the number.
std::string body(const std::string& entry) {
    return entry.substr(entry.find('\n') + 1);
}

} // namespace

// The rule of when an entry is due, step by step on one screen: each step changes the
// screen (or the line entry's state) and says the entry it must give, or none.
TEST(Transcript, EntriesAreDueWhenTheTextChanged) {
    struct Step {
        const char* what;
        std::function<void(Screen&, Transcript&)> change;
        const char* entry; // "" for none
    };
    const Step steps[] = {
        {"a blank screen is nothing to read", [](Screen&, Transcript&) {}, ""},
        {"text, trimmed, down to its last row; code page 437 in UTF-8",
         [](Screen& s, Transcript&) {
             put(s, 2, 7, "rhetorica");
             put(s, 4, 3, "\xC4\xC4 M\x84rz \xAB  ");
         },
         "-- 1 --\n\n      rhetorica\n\n  ── März ½\n\n"},
        {"the same text again", [](Screen&, Transcript&) {}, ""},
        {"colours, blinking and the cursor are no text",
         [](Screen& s, Transcript&) {
             s.at(2, 7).foreground = 14;
             s.at(2, 8).blink = true;
             s.cursorRow = 9;
             s.cursorVisible = true;
         },
         ""},
        {"a line entry's prompt, alone on its row, is compared whole",
         [](Screen& s, Transcript& t) {
             transcribeTyping(t, true);
             put(s, 9, 7, "? ");
             s.cursorRow = 9;
         },
         "-- 2 --\n\n      rhetorica\n\n  ── März ½\n\n\n\n\n      ?\n\n"},
        {"the letters typed on its row give no entry each",
         [](Screen& s, Transcript&) { put(s, 9, 9, "Marc"); }, ""},
        {"a refusal below the line is an entry",
         [](Screen& s, Transcript&) {
             put(s, 10, 1, "Korrigieren Sie die Eingabe");
             put(s, 11, 1, "? ");
             s.cursorRow = 11;
         },
         "-- 3 --\n\n      rhetorica\n\n  ── März ½\n\n\n\n\n      ? Marc\n"
         "Korrigieren Sie die Eingabe\n?\n\n"},
        {"the line typed anew on its own row", [](Screen& s, Transcript&) { put(s, 11, 3, "7"); },
         ""},
        {"once the line is entered, its row counts again",
         [](Screen&, Transcript& t) { transcribeTyping(t, false); },
         "-- 4 --\n\n      rhetorica\n\n  ── März ½\n\n\n\n\n      ? Marc\n"
         "Korrigieren Sie die Eingabe\n? 7\n\n"},
        {"a cleared screen is an entry of its own",
         [](Screen& s, Transcript&) {
             for (Cell& cell : s.cells) cell.character = ' ';
         },
         "-- 5 --\n\n"},
    };
    Screen screen;
    Transcript transcript;
    for (const Step& step : steps) {
        step.change(screen, transcript);
        EXPECT_EQ(transcriptEntry(transcript, screen), step.entry) << step.what;
    }
}

// The wrapper on a whole examination: every question is in the transcript once, with the
// typed answers and the verdicts, and the game plays as without it.
TEST(Transcript, AnExaminationHoldsItsQuestions) {
    TestGame t;
    std::string text;
    int writes = 0;
    TranscriptDevice device(t.device, [&](std::string_view entry) {
        text += entry;
        ++writes;
    });
    Game game(device, t.tones, t.files, t.dice);
    t.device.typeText("xBrutus\rxZedevo\rx1\rx2\rx6\rx6\rx1\rx5\rx4\rx7\rx3\rx");
    EXPECT_EQ(runExamination(game).screen, ScreenId::startCareer);
    device.writeDue();
    for (const char* shown : {"priusquam incipias vortanatem petere,",
                              "quod nomen gentile tibi est ?",
                              "ei, natus non es gente nobili.",
                              "Quid est praenomen tuum ?",
                              "quaestio tertia:",
                              "veni, vidi, vici",
                              "quaestio quarta:",
                              "Quod licet Iovi, non licet bovi.",
                              "quaestio quinta:",
                              "Sacer intra nos spiritus sedet",
                              "quaestia sexta:",
                              "In eam ferentur omnia suo nutu pondera",
                              "quaestio prima:",
                              "quis vertit libros sacros",
                              "secunda qaestio:",
                              "a quo libri 'De Bello Gallico'conscripti sunt ?",
                              "tertia quaestio:",
                              "quis vertit 'Asterix apud Gothos'",
                              "quarta quaestio:",
                              "a quo libri 'De re publica'conscripti sunt?",
                              "quinta quaestio:",
                              "a quo 'Summa contra Gentiles'conscripta est ?"})
        EXPECT_GE(count(text, shown), 1) << shown;
    // The prompt, the mocking's two steps and its joke name; then for each question the prompt
    // and the verdict under the typed answer, and none for the letters typed between nor for
    // the moment before "preme RETURNum !".
    EXPECT_EQ(count(text, "quod nomen gentile tibi est ?"), 4) << text;
    EXPECT_EQ(count(text, "multo nobilius est  ...äh..."), 1) << text;
    EXPECT_EQ(count(text, "      ? 7\n      ita est\n"), 1) << text;
    // Numbered in order, one write each, and never the same screen twice in a row.
    std::vector<std::string> entries;
    for (std::size_t at = 0, next; at < text.size(); at = next) {
        next = text.find("\n-- ", at);
        next = next == std::string::npos ? text.size() : next + 1;
        entries.push_back(text.substr(at, next - at));
    }
    ASSERT_EQ(static_cast<int>(entries.size()), writes);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string head = "-- " + std::to_string(i + 1) + " --\n";
        EXPECT_EQ(entries[i].rfind(head, 0), 0u) << entries[i];
        if (i > 0) {
            EXPECT_NE(body(entries[i]), body(entries[i - 1])) << entries[i];
        }
    }
    EXPECT_EQ(game.career.rhetoric, 20.f);
    EXPECT_EQ(game.career.philosophy, 25.f);
}

// What a screen shows only while the game pauses, with no key to wait for, is in the transcript
// too: a reader who follows it learns the verdicts, the elections' outcomes and the refusals,
// and the death's line, which no key wait follows.
TEST(Transcript, ScreensHeldForAPauseAreEntries) {
    TestGame t;
    std::string text;
    TranscriptDevice device(t.device, [&](std::string_view entry) { text += entry; });
    Game game(device, t.tones, t.files, t.dice);
    CareerState& career = game.career;
    career.age = 49.75;
    career.money = 5000;
    career.lastOffice = "nullum";
    career.fullName = "Gaius Lapsus";
    // A lost quaestorship, a praetorship refused, jeered games for all the money (a quarter
    // older: 50), a year of study it cannot pay, then three months that bring the age past 50.
    t.device.typeText("51"
                      "52"
                      "41110\r6"
                      "2"
                      "8");
    t.dice.rig({4, 4, 6}); // the quarter: prices unchanged
    EXPECT_EQ(runGame(game, {ScreenId::mainMenu}), 0);
    device.writeDue();
    for (const char* shown :
         {"homines a quibus creatus es non sufficiunt !", "spes quaestoriae potestatis vana est.",
          "prius quaestor creari debes !", "ludos apparas  5000 HS ...",
          "... spectatores autem ludos tuos ridiculos putant.", "non fieri potest",
          "VORTAN non factus mortuus es.", "VORTAN finitum est."})
        EXPECT_GE(count(text, shown), 1) << shown << "\n" << text;
}
