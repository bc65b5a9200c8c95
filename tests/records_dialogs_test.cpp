// The save and load dialogs on the headless files: what the player sees, what is written and
// read, and that a failure at any step shows the notice and loses no saved game.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "career/main_menu.h"
#include "records/load_dialog.h"
#include "records/save_dialog.h"
#include "records/saved_game.h"
#include "records_support.h"

namespace {

using Operation = HeadlessFileSystem::Operation;
using Dialog = Next (*)(Game&);

// Types the line (with its Enter) into the dialog and runs it to its end.
Next runDialog(TestGame& t, Dialog dialog, const std::string& typed) {
    // The whole line is queued before the dialog starts, so its entry finds the input waiting and
    // the trailing "\r" ends it.
    t.device.typeText(typed + "\r");
    return dialog(t.game);
}

// Each notice rings the bell twice.
int notices(const TestGame& t) {
    // Bells add up over the life of a TestGame, so a test that runs several dialogs counts the
    // notices of them all unless it sets the bells back to 0.
    return t.device.bells / 2;
}

// Row 12 from column 30, where the notice's second line stands, without trailing blanks.
std::string noticeSecondLine(const TestGame& t) {
    // Rows and columns count from 1 but string offsets from 0, so column 30 is offset 29. Leading
    // blanks stay. On a blank row find_last_not_of gives npos, npos + 1 wraps to 0, and the result
    // is empty.
    std::string text = t.row(12).substr(29);
    return text.erase(text.find_last_not_of(' ') + 1);
}

CareerState careerWith(float money, float age, float rhetoric, const std::string& name) {
    // The fixed values differ from one another, so two compared fields read in the wrong order
    // would show. Fractions such as 0.5 and 12.5 are exact in binary and can be compared with
    // EXPECT_EQ after the trip through text. vocativeName keeps its default.
    CareerState c;
    c.money = money;
    c.goldPrice = 750;
    c.silverPrice = 500;
    c.ivoryPrice = 430;
    c.age = age;
    c.goldHeld = 10;
    c.silverHeld = 0.5f;
    c.ivoryHeld = 3;
    c.rhetoric = rhetoric;
    c.philosophy = 25;
    c.authority = 12.5f;
    c.lastOffice = "quaestor";
    c.fullName = name;
    return c;
}

TEST(RecordsDialogs, ASavedCareerLoadsBackWithTheNumbersAsPrinted) {
    struct Case {
        CareerState saved;
        float moneyBack;
        float rhetoricBack;
    };
    // Numbers come back with seven significant digits: 1234567.8f returns as 1234568, and
    // 33.3333333f as 33.33333f, which is a neighbouring float and not the same one. The other rows
    // fit in seven digits and return unchanged.
    const Case cases[] = {
        {careerWith(300000, 17.5f, 20, "Zedevo Lapsus"), 300000, 20},
        {careerWith(9999999, 15.75f, 99.999f, "Gaius Varius"), 9999999, 99.999f},
        {careerWith(-20000, 16, 5, ""), -20000, 5},
        {careerWith(1234567.8f, 50, 33.3333333f, "A"), 1234568, 33.33333f},
    };
    for (const Case& c : cases) {
        TestGame t;
        // With a file already under the name, the save has to replace it; a line left from the
        // older one would spoil the load below.
        t.files.files["ludus.vrt"] = "an older saved game\r\n";
        t.game.career = c.saved;
        EXPECT_EQ(runDialog(t, saveGameDialog, "ludus").screen, ScreenId::mainMenu);

        // The career is emptied between the two dialogs, so the values compared below must come
        // from the file and not from memory.
        t.game.career = CareerState{};
        t.game.career.vocativeName = "Gai";
        EXPECT_EQ(runDialog(t, loadGameDialog, "ludus").screen, ScreenId::mainMenu);
        const CareerState& read = t.game.career;
        EXPECT_EQ(read.money, c.moneyBack);
        EXPECT_EQ(read.rhetoric, c.rhetoricBack);
        EXPECT_EQ(read.age, c.saved.age);
        EXPECT_EQ(read.silverHeld, c.saved.silverHeld);
        EXPECT_EQ(read.ivoryHeld, c.saved.ivoryHeld);
        EXPECT_EQ(read.goldPrice, c.saved.goldPrice);
        EXPECT_EQ(read.authority, c.saved.authority);
        EXPECT_EQ(read.fullName, c.saved.fullName);
        EXPECT_EQ(read.lastOffice, c.saved.lastOffice);
        EXPECT_EQ(read.vocativeName, "Gai"); // not saved, so the run's own stays
        // The same TestGame ran both dialogs, so this covers the save as well as the load.
        EXPECT_EQ(notices(t), 0);
        EXPECT_FALSE(t.files.isOpen());
        EXPECT_EQ(t.game.saveFileName, "ludus.vrt");
        // A load leaves 1 here and a save leaves -1, so the load that ran last decides the value.
        EXPECT_EQ(t.game.fileOperation, 1);
    }
}

TEST(RecordsDialogs, TheSaveDialogAsksAtItsPlacesAndWritesNameDotVrt) {
    TestGame t;
    t.game.career.fullName = "Zedevo Lapsus";
    runDialog(t, saveGameDialog, "ludus");
    EXPECT_EQ(t.row(7).substr(6, 23), "quo nomine depone vis ?");
    EXPECT_EQ(t.row(8).substr(6, 29), "(non plus quam 8 litterae !!)");
    EXPECT_EQ(t.row(10).substr(6, 7), "? ludus");
    // This must stop the test when the file is missing, because the [] on the next line would add
    // an empty entry under that name.
    ASSERT_EQ(t.files.files.count("ludus.vrt"), 1u);
    EXPECT_EQ(t.files.files["ludus.vrt"], savedGameLine(t.game.career));
    EXPECT_EQ(t.game.fileOperation, -1);
}

TEST(RecordsDialogs, TheListingShowsTheSavedGamesFourToARow) {
    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> directories;
        const char* golden;
    };
    const Case cases[] = {
        {{}, {}, "records_listing_none.txt"},
        {{"ludus.vrt"}, {}, "records_listing_one.txt"},
        {{"a.vrt", "bb.vrt", "carthago.vrt", "d.vrt", "notes.txt"}, {}, "records_listing_four.txt"},
        {{"a.vrt", "bb.vrt", "carthago.vrt", "e.vrt"}, {"d.vrt"}, "records_listing_five.txt"},
    };
    for (const Case& c : cases) {
        TestGame t;
        // The contents can stay empty because the empty name typed below ends the dialog after the
        // listing, before a file is read.
        for (const std::string& name : c.files) t.files.files[name] = "";
        for (const std::string& name : c.directories) t.files.directories.insert(name);
        EXPECT_EQ(runDialog(t, loadGameDialog, "").screen, ScreenId::statusScreen);
        expectGoldenScreen(t.text(), c.golden);
    }
}

TEST(RecordsDialogs, AnEmptyNameGoesBackToTheStatusScreen) {
    TestGame save;
    // Starting from 1, the value a load leaves, shows that a save given up at the name does not
    // set its -1.
    save.game.fileOperation = 1;
    EXPECT_EQ(runDialog(save, saveGameDialog, ""), statusScreen(ColoursFirst::no));
    EXPECT_EQ(save.game.fileOperation, 1);
    EXPECT_TRUE(save.files.files.empty());

    TestGame load;
    // A loadable game with money 1000 is present, so the 0 expected below proves that nothing was
    // read from it.
    load.files.files["ludus.vrt"] = savedLine(20, 1000);
    EXPECT_EQ(runDialog(load, loadGameDialog, ""), statusScreen(ColoursFirst::no));
    EXPECT_EQ(load.game.fileOperation, 1);
    EXPECT_EQ(load.game.career.money, 0);
}

// The player's troubles with the files, and what the notice then says.
TEST(RecordsDialogs, EachFailureShowsTheNoticeAndTheDialogGoesOn) {
    struct Case {
        const char* what;
        std::function<void(TestGame&)> before;
        Dialog dialog;
        std::string typed;
        int notices;
        // The text outlives the dialog that set it: a later notice repeats the last failed name or
        // the save's hint. In a first load there is none yet, and the "?" after seven blanks is
        // the entry's prompt, at column 30 + 7 = 37.
        std::string secondLine; // row 12 from column 30 at the end
        ScreenId next;
    };
    const Case cases[] = {
        {"first load in an empty directory", [](TestGame&) {}, loadGameDialog, "", 1, "       ?",
         ScreenId::statusScreen},
        {"empty directory after a failed load of xyz",
         [](TestGame& t) {
             // This failed load only leaves its name behind for the next notice; its own bells are
             // then cleared so that the case counts one notice.
             runDialog(t, loadGameDialog, "xyz");
             t.device.bells = 0;
         },
         loadGameDialog, "", 1, "'xyz.vrt' non est !", ScreenId::statusScreen},
        {"empty directory after a save",
         [](TestGame& t) {
             runDialog(t, saveGameDialog, "ludus");
             t.files.files.clear();
         },
         loadGameDialog, "", 1, "non plus quam 8 litterae !!!", ScreenId::statusScreen},
        {"load of a missing name", [](TestGame& t) { t.files.files["ludus.vrt"] = ""; },
         loadGameDialog, "xyz", 2, "'xyz.vrt' non est !", ScreenId::mainMenu},
        {"load of a name typed with its extension",
         [](TestGame& t) { t.files.files["ludus.vrt"] = savedLine(20, 1000); }, loadGameDialog,
         "ludus.vrt", 2, "'ludus.vrt.vrt' non est !", ScreenId::mainMenu},
        {"save that cannot create its file",
         [](TestGame& t) { t.files.failOnce(Operation::create); }, saveGameDialog, "ludus", 2,
         "non plus quam 8 litterae !!!", ScreenId::mainMenu},
        {"save under the name of a directory",
         [](TestGame& t) { t.files.directories.insert("arca.vrt"); }, saveGameDialog, "arca", 2,
         "non plus quam 8 litterae !!!", ScreenId::mainMenu},
    };
    for (const Case& c : cases) {
        TestGame t;
        c.before(t);
        // Taken after the preparation, which may run a dialog of its own, so the comparison covers
        // the dialog under test alone.
        const CareerState careerBefore = t.game.career;
        EXPECT_EQ(runDialog(t, c.dialog, c.typed).screen, c.next) << c.what;
        EXPECT_EQ(notices(t), c.notices) << c.what;
        EXPECT_EQ(t.row(11).substr(29, 20), "errare humanum est !") << c.what;
        EXPECT_EQ(noticeSecondLine(t), c.secondLine) << c.what;
        EXPECT_EQ(t.game.career.money, careerBefore.money) << c.what;
        EXPECT_FALSE(t.files.isOpen()) << c.what;
    }
}

TEST(RecordsDialogs, TheNoticeBlinksRedOnBlueAndLeavesThoseColoursToThePrompt) {
    TestGame t;
    runDialog(t, loadGameDialog, "");
    EXPECT_EQ(t.row(9).substr(0, 6), "/ludi ");
    // The first and last cells of the notice's 20 characters: 30 + 19 = 49.
    for (int column : {30, 49}) {
        const Cell& notice = t.screen().at(11, column);
        EXPECT_EQ(notice.foreground, 4);
        EXPECT_TRUE(notice.blink);
        EXPECT_EQ(notice.background, 1);
    }
    const Cell& prompt = t.screen().at(12, 37); // the "?" of the entry's prompt
    EXPECT_EQ(prompt.character, '?');
    EXPECT_EQ(prompt.foreground, 4);
    EXPECT_TRUE(prompt.blink);
    // The console holds colour and blink in one number, 20 = 4 + 16, where a cell keeps foreground
    // 4 and blink apart.
    EXPECT_EQ(t.console().foreground, 20);
    EXPECT_EQ(t.console().background, 1);
}

TEST(RecordsDialogs, AFileThatEndsEarlyKeepsTheFieldsReadBeforeTheEnd) {
    TestGame t;
    t.game.career.money = 777;
    // Three fields and then the end: age, ivoryHeld and ivoryPrice. The file opens, so there is
    // one notice, for the read, and not the two of a missing file.
    t.files.files["kurz.vrt"] = "17.5,3,445\r\n";
    EXPECT_EQ(runDialog(t, loadGameDialog, "kurz").screen, ScreenId::mainMenu);
    EXPECT_EQ(notices(t), 1);
    EXPECT_EQ(noticeSecondLine(t), "'kurz.vrt' non est !");
    EXPECT_EQ(t.game.career.age, 17.5f);
    EXPECT_EQ(t.game.career.ivoryHeld, 3);
    EXPECT_EQ(t.game.career.ivoryPrice, 445);
    // Fields go into the running career as they are read and are not taken back on failure; money
    // comes later in the line, so it keeps its old value.
    EXPECT_EQ(t.game.career.money, 777);
}

TEST(RecordsDialogs, ALoadedAgeAboveFiftyLeadsToDeathAtTheMainMenu) {
    TestGame t;
    t.files.files["senex.vrt"] = savedLine(50.25f, 1000);
    ASSERT_EQ(runDialog(t, loadGameDialog, "senex").screen, ScreenId::mainMenu);
    EXPECT_EQ(t.game.career.age, 50.25f);
    // The load accepts the age and leads to the main menu as usual; it is entering the menu that
    // turns 50.25 into death.
    EXPECT_EQ(enterMainMenu(t.game).screen, ScreenId::death);
}

// Every operation of the files failing once, in the dialog that uses it.
TEST(RecordsDialogs, AnyFileOperationMayFailWithoutLosingTheSavedGame) {
    const std::string kept = savedLine(20, 1000);
    struct Case {
        Operation failing;
        Dialog dialog;
        int notices;
        float moneyAfter; // the career's money before is 5
    };
    // A failed create or open costs two notices, because the dialog goes on and its write or read
    // then fails too. A failed listing does not stop the load, and a failed close comes after the
    // fields are read, so both end with 1000.
    const Case cases[] = {
        {Operation::create, saveGameDialog, 2, 5},   {Operation::write, saveGameDialog, 1, 5},
        {Operation::close, saveGameDialog, 1, 5},    {Operation::list, loadGameDialog, 1, 1000},
        {Operation::open, loadGameDialog, 2, 5},     {Operation::read, loadGameDialog, 1, 5},
        {Operation::close, loadGameDialog, 1, 1000},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.files.files["ludus.vrt"] = kept;
        t.game.career.money = 5;
        t.files.failOnce(c.failing);
        EXPECT_EQ(runDialog(t, c.dialog, "ludus").screen, ScreenId::mainMenu);
        const std::string what = c.dialog == saveGameDialog ? "save" : "load";
        EXPECT_EQ(notices(t), c.notices) << what << " " << static_cast<int>(c.failing);
        EXPECT_EQ(t.game.career.money, c.moneyAfter) << what << " " << static_cast<int>(c.failing);
        // For a save this means that new content may not reach the name before the close succeeds:
        // a failed write or close must leave the old line whole.
        EXPECT_EQ(t.files.files["ludus.vrt"], kept) << what;
        // A failed save may not leave a second, partial file beside the old one.
        EXPECT_EQ(t.files.files.size(), 1u);
        EXPECT_FALSE(t.files.isOpen());
    }
}

} // namespace
