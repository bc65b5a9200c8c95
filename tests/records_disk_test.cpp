// The saved games on a real disk: the save replaces the old file only as a whole, and a
// failure of the disk itself leaves the earlier saved game as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "devices/disk_file_system.h"
#include "records/load_dialog.h"
#include "records/save_dialog.h"
#include "records/saved_game.h"
#include "records_disk_fixture.h"
#include "records_support.h"

namespace fs = std::filesystem;

namespace {

TEST_F(RecordsDisk, ASaveReplacesTheOldFileWholeAndLoadsBack) {
    writeFile("ludus.vrt", "an older saved game of a longer length than the new one\r\n");
    ::chmod((directory / "ludus.vrt").c_str(), 0640);
    t.game.career.money = 300000;
    t.game.career.age = 17.5f;
    t.game.career.fullName = "Zedevo Lapsus";
    EXPECT_EQ(run(saveGameDialog, "ludus").screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.bells, 0);
    EXPECT_EQ(contentOf("ludus.vrt"), savedGameLine(t.game.career));
    EXPECT_EQ(names(), std::vector<std::string>{"ludus.vrt"});
    EXPECT_EQ(fs::status(directory / "ludus.vrt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    t.game.career = CareerState{};
    EXPECT_EQ(run(loadGameDialog, "ludus").screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.bells, 0);
    EXPECT_EQ(t.game.career.money, 300000);
    EXPECT_EQ(t.game.career.age, 17.5f);
    EXPECT_EQ(t.game.career.fullName, "Zedevo Lapsus");
}

TEST_F(RecordsDisk, TheListingShowsTheDirectoryItsSavedGamesAndTheFreeSpace) {
    writeFile("ludus.vrt", "");
    writeFile("notes.txt", "");
    fs::create_directory(directory / "arca.vrt");
    run(loadGameDialog, "");
    EXPECT_EQ(t.row(9).substr(0, directory.string().size()), directory.string());
    const std::string entries = t.row(10);
    const bool arcaFirst = entries.substr(0, 4) == "arca";
    const std::string arca = "arca    .vrt<DIR> ";
    const std::string ludus = "ludus   .vrt      ";
    EXPECT_EQ(entries.substr(0, 36), arcaFirst ? arca + ludus : ludus + arca);
    EXPECT_EQ(t.row(11).substr(0, 1), " ");
    EXPECT_NE(t.row(11).find(" Bytes frei"), std::string::npos);
    EXPECT_EQ(t.device.bells, 0);
}

// A career copied from a DOS disk is named in capitals, and its line may end with DOS's
// end-of-file byte: it is listed and loads by its name in any case; where a file of the exact
// name exists, that one loads.
TEST_F(RecordsDisk, ASavedGameNamedInCapitalsAsOnDosIsListedAndLoadsByAnyCase) {
    writeFile("LUDUS.VRT", savedLine(20, 1000) + "\x1a");
    writeFile("Alter.Vrt", savedLine(30, 2000));
    writeFile("alter.vrt", savedLine(40, 3000));
    run(loadGameDialog, "");
    const std::string entries = t.row(10);
    for (const char* entry : {"LUDUS   .VRT      ", "Alter   .Vrt      ", "alter   .vrt      "})
        EXPECT_NE(entries.find(entry), std::string::npos) << entry << " in " << entries;

    struct Case {
        const char* typed;
        float money;
    };
    const Case cases[] = {{"ludus", 1000}, {"LUDUS", 1000}, {"Ludus", 1000},
                          {"alter", 3000}, {"Alter", 2000}, {"ALTER", 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        t.game.career = CareerState{};
        t.device.bells = 0;
        EXPECT_EQ(run(loadGameDialog, c.typed).screen, ScreenId::mainMenu);
        EXPECT_EQ(t.device.bells, 0);
        EXPECT_EQ(t.game.career.money, c.money);
    }
}

TEST_F(RecordsDisk, WhatIsNoPlainFileIsNeitherSavedOverNorReadAndNothingHangs) {
    fs::create_directory(directory / "arca.vrt");
    ASSERT_EQ(::mkfifo((directory / "tubus.vrt").c_str(), 0600), 0);
    EXPECT_EQ(run(saveGameDialog, "arca").screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.bells, 4); // cannot create, cannot write
    t.device.bells = 0;
    EXPECT_EQ(run(loadGameDialog, "tubus").screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.bells, 4); // cannot open, cannot read
    t.device.bells = 0;
    EXPECT_EQ(run(loadGameDialog, "arca").screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.bells, 4);
    EXPECT_EQ(t.game.career.money, 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"arca.vrt", "tubus.vrt"}));
}

TEST_F(RecordsDisk, ANameTheDiskRefusesIsAFailedCreate) {
    EXPECT_EQ(run(saveGameDialog, std::string(255, 'n')).screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.bells, 4);
    EXPECT_EQ(run(saveGameDialog, "nusquam/ludus").screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.bells, 8);
    EXPECT_TRUE(names().empty());
}

// A file-size limit makes the disk refuse the write half-way, as a full disk would; it works
// for every user, root included. The save runs in a child process so the limit stays there;
// the signal the limit raises keeps its default action, which would end the game.
TEST_F(RecordsDisk, AWriteTheDiskRefusesLeavesTheEarlierSavedGameAsItWas) {
    const std::string earlier =
        "17.5,3,445,300000,10,765,15,\"Zedevo Lapsus\",20,0,500,\"nullum\",.5\r\n";
    writeFile("ludus.vrt", earlier);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{10, 10};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(100);
        t.game.career.fullName = "Gaius Varius";
        t.game.career.money = 5;
        const Next next = run(saveGameDialog, "ludus");
        ::_exit(next.screen == ScreenId::mainMenu ? t.device.bells : 101);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2); // one notice: the write failed
    EXPECT_EQ(contentOf("ludus.vrt"), earlier);
    EXPECT_EQ(names(), std::vector<std::string>{"ludus.vrt"});
}

// A saved game the player may not write stays as it is, though the directory would allow a
// new file in its place. The save runs in a child process as a user without privileges.
TEST_F(RecordsDisk, ASavedGameThePlayerMayNotWriteIsNotSavedOver) {
    const std::string earlier = savedLine(20, 1000);
    writeFile("ludus.vrt", earlier);
    ::chmod((directory / "ludus.vrt").c_str(), 0444);
    ::chmod(directory.c_str(), 0777);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        const Next next = run(saveGameDialog, "ludus");
        ::_exit(next.screen == ScreenId::mainMenu ? t.device.bells : 101);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4); // cannot create, cannot write
    EXPECT_EQ(contentOf("ludus.vrt"), earlier);
    EXPECT_EQ(names(), std::vector<std::string>{"ludus.vrt"});
}

// A game killed while it saves: the earlier saved game stays and nothing else is left.
TEST_F(RecordsDisk, ASaveKilledBeforeItsCloseLeavesNoTraceBehind) {
    const int unnamed = ::open(directory.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (unnamed < 0) GTEST_SKIP() << "this file system keeps no unnamed files";
    ::close(unnamed);
    const std::string earlier = savedLine(20, 1000);
    writeFile("ludus.vrt", earlier);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool written = disk.create("ludus.vrt") && disk.write("17.5,3,445,");
        ::kill(::getpid(), SIGKILL);
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(contentOf("ludus.vrt"), earlier);
    EXPECT_EQ(names(), std::vector<std::string>{"ludus.vrt"});
}

} // namespace
