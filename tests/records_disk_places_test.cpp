// Where a save lands on a real disk: through symbolic links, in directories the player may
// not write, past what killed saves left behind, under names in the locale's encoding, and
// what happens when the disk will not say what is there.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "records/load_dialog.h"
#include "records/save_dialog.h"
#include "records/saved_game.h"
#include "records_disk_fixture.h"
#include "records_support.h"
#include "system_call_faults.h"

namespace {

fs::perms permissionsOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::all;
}

// A player who keeps the saved games elsewhere and links them here means the linked file.
TEST_F(RecordsDisk, ASaveThroughALinkReplacesTheFileItLeadsToInItsOwnDirectory) {
    fs::create_directory(directory / "arca");
    writeFile("arca/verus.vrt", savedLine(20, 1000));
    ::chmod((directory / "arca/verus.vrt").c_str(), 0640);
    fs::create_symlink("arca/verus.vrt", directory / "ludus.vrt");
    t.game.career.money = 5;
    t.game.career.fullName = "Gaius Varius";
    EXPECT_EQ(run(saveGameDialog, "ludus").screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.bells, 0);
    ASSERT_TRUE(fs::is_symlink(directory / "ludus.vrt"));
    EXPECT_EQ(fs::read_symlink(directory / "ludus.vrt"), "arca/verus.vrt");
    EXPECT_EQ(contentOf("arca/verus.vrt"), savedGameLine(t.game.career));
    EXPECT_EQ(permissionsOf(directory / "arca/verus.vrt"),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), (std::vector<std::string>{"arca", "ludus.vrt"}));
    EXPECT_EQ(names("arca"), std::vector<std::string>{"verus.vrt"});

    t.game.career = CareerState{};
    EXPECT_EQ(run(loadGameDialog, "ludus").screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.bells, 0);
    EXPECT_EQ(t.game.career.money, 5);
}

// Refused with the notice, and the link and what it leads to stay as they were.
TEST_F(RecordsDisk, ALinkThatLeadsNowhereWritableIsRefused) {
    struct Case {
        std::string name;
        std::string leadsTo;
    };
    const Case cases[] = {
        {"nusquam", "arca/nusquam.vrt"}, // to no file
        {"arcula", "arca"},              // to a directory
        {"circulus", "circulus.vrt"},    // to itself
        {"clausus", "arca/clausus.vrt"}, // to a file the player may not write
    };
    fs::create_directory(directory / "arca");
    writeFile("arca/clausus.vrt", savedLine(20, 1000));
    ::chmod((directory / "arca/clausus.vrt").c_str(), 0444);
    ::chmod(directory.c_str(), 0777);
    ::chmod((directory / "arca").c_str(), 0777);
    for (const Case& c : cases) fs::create_symlink(c.leadsTo, directory / (c.name + ".vrt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bellsInChild(saveGameDialog, c.name, withoutPrivileges), 4);
        EXPECT_EQ(fs::read_symlink(directory / (c.name + ".vrt")), c.leadsTo);
    }
    EXPECT_EQ(contentOf("arca/clausus.vrt"), savedLine(20, 1000));
    EXPECT_EQ(names("arca"), std::vector<std::string>{"clausus.vrt"});
    EXPECT_EQ(names().size(), 5u);
}

// The directory refuses a new file, so the saved game there is written where it stands; a
// new name there is refused.
TEST_F(RecordsDisk, InADirectoryThePlayerMayNotWriteASavedGameIsWrittenInPlace) {
    const std::string earlier(100, 'o');
    fs::create_directory(directory / "clausa");
    writeFile("clausa/ludus.vrt", earlier + "\r\n");
    ::chmod((directory / "clausa/ludus.vrt").c_str(), 0666);
    ::chmod(directory.c_str(), 0755);
    ::chmod((directory / "clausa").c_str(), 0555);
    t.game.career.money = 5;
    t.game.career.fullName = "Gaius Varius";
    EXPECT_EQ(bellsInChild(saveGameDialog, "clausa/ludus", withoutPrivileges), 0);
    EXPECT_EQ(contentOf("clausa/ludus.vrt"), savedGameLine(t.game.career));
    EXPECT_EQ(permissionsOf(directory / "clausa/ludus.vrt"),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);

    EXPECT_EQ(bellsInChild(saveGameDialog, "clausa/novus", withoutPrivileges), 4);
    EXPECT_EQ(names("clausa"), std::vector<std::string>{"ludus.vrt"});
    ::chmod((directory / "clausa").c_str(), 0755);
}

// A sticky directory lets the player make files but not replace another user's: a saved game
// there that the player may write is written in place, and keeps its owner.
TEST_F(RecordsDisk, InAStickyDirectoryAnotherUsersSavedGameIsWrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the saved game another owner";
    const std::string path = (directory / "ludus.vrt").string();
    writeFile("ludus.vrt", savedLine(20, 1000));
    ::chmod(path.c_str(), 0666);
    ::chmod(directory.c_str(), 01777);
    t.game.career.money = 5;
    EXPECT_EQ(bellsInChild(saveGameDialog, "ludus", withoutPrivileges), 0);
    EXPECT_EQ(contentOf("ludus.vrt"), savedGameLine(t.game.career));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(names(), std::vector<std::string>{"ludus.vrt"});
}

// The old line is kept while the new one is written over it, and put back when the disk
// refuses the new one half-way (here a file-size limit below the new line's length).
TEST_F(RecordsDisk, AnInPlaceSaveTheDiskRefusesPutsTheOldLineBack) {
    const std::string earlier = "17.5,0,0,5,0,0,0,\"\",0,0,0,\"\",0\r\n";
    fs::create_directory(directory / "clausa");
    writeFile("clausa/ludus.vrt", earlier);
    ::chmod((directory / "clausa/ludus.vrt").c_str(), 0666);
    ::chmod(directory.c_str(), 0755);
    ::chmod((directory / "clausa").c_str(), 0555);
    t.game.career.fullName = "Gaius Iulius Caesar Octavianus";
    ASSERT_GT(savedGameLine(t.game.career).size(), 40u);
    const int bells = bellsInChild(saveGameDialog, "clausa/ludus", [] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{40, 40};
        return withoutPrivileges() && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    });
    EXPECT_EQ(bells, 2); // one notice: the write failed
    EXPECT_EQ(contentOf("clausa/ludus.vrt"), earlier);
    EXPECT_EQ(names("clausa"), std::vector<std::string>{"ludus.vrt"});
    ::chmod((directory / "clausa").c_str(), 0755);
}

// Two games saving one file in place at once would leave a mix of both lines: the save that
// finds the file taken by another one is refused, and the file keeps what that one writes.
TEST_F(RecordsDisk, AnInPlaceSaveOfAFileAnotherSaveHoldsIsRefused) {
    const std::string earlier = savedLine(20, 1000);
    fs::create_directory(directory / "clausa");
    writeFile("clausa/ludus.vrt", earlier);
    const std::string path = (directory / "clausa/ludus.vrt").string();
    ::chmod(path.c_str(), 0666);
    ::chmod(directory.c_str(), 0755);
    ::chmod((directory / "clausa").c_str(), 0555);
    const int other = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    t.game.career.money = 5;
    EXPECT_EQ(bellsInChild(saveGameDialog, "clausa/ludus", withoutPrivileges), 4);
    EXPECT_EQ(contentOf("clausa/ludus.vrt"), earlier);

    ::close(other); // the other save has ended
    EXPECT_EQ(bellsInChild(saveGameDialog, "clausa/ludus", withoutPrivileges), 0);
    EXPECT_EQ(contentOf("clausa/ludus.vrt"), savedGameLine(t.game.career));
    ::chmod((directory / "clausa").c_str(), 0755);
}

// A save killed between naming its new content and the rename leaves a hidden file with its
// process id; the next save in that directory removes it once that process has ended.
TEST_F(RecordsDisk, ASaveRemovesWhatKilledSavesLeftBehind) {
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        const std::string name = ".vortan-save-" + std::to_string(::getpid()) + "-0";
        writeFile(name, "17.5,3,");
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    const std::string left = ".vortan-save-" + std::to_string(killed) + "-0";
    const std::string running = ".vortan-save-" + std::to_string(::getppid()) + "-0";
    const std::string notASaves = ".vortan-save-notes";
    writeFile(running, "");
    writeFile(notASaves, "");
    std::vector<std::string> before{left, running, notASaves};
    std::sort(before.begin(), before.end());
    ASSERT_EQ(names(), before);

    EXPECT_EQ(run(saveGameDialog, "ludus").screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.bells, 0);
    std::vector<std::string> after{running, notASaves, "ludus.vrt"};
    std::sort(after.begin(), after.end());
    EXPECT_EQ(names(), after);
}

// When the old file cannot be looked at, its mode and whether the player may write it are
// unknown; when the new file's mode cannot be set, it would have another one. Either fails
// the save with the notice, and the earlier saved game stays.
TEST_F(RecordsDisk, ASaveFailsWhenTheOldFileCannotBeLookedAtOrTheModeNotSet) {
    struct Case {
        const char* what;
        long number;
        int argument;
        std::uint32_t value;
    };
    const Case cases[] = {
        {"fchmod", SYS_fchmod, kAnyArgument, 0},
#ifdef SYS_newfstatat
        {"stat", SYS_newfstatat, 3, 0}, // flags 0: stat, not lstat or fstat
#endif
    };
    const std::string earlier = savedLine(20, 1000);
    writeFile("ludus.vrt", earlier);
    ::chmod((directory / "ludus.vrt").c_str(), 0640);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int bells = bellsInChild(saveGameDialog, "ludus", [&] {
            return failSystemCall(c.number, c.argument, c.value, EIO);
        });
        if (bells == kUnprepared) GTEST_SKIP() << "this system lets no process filter its calls";
        EXPECT_EQ(bells, 4); // cannot create, cannot write
        EXPECT_EQ(contentOf("ludus.vrt"), earlier);
        EXPECT_EQ(permissionsOf(directory / "ludus.vrt"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(names(), std::vector<std::string>{"ludus.vrt"});
    }
}

// A name typed with letters above 127 is a file name in the locale's encoding; the listing
// shows the names back in code page 437. A locale whose character set lacks a letter keeps
// the code page 437 byte.
TEST_F(RecordsDisk, ANameWithLettersAbove127IsAFileNameInTheLocalesEncoding) {
    struct Case {
        const char* locale;
        std::string onDisk;
    };
    const Case cases[] = {
        {"C.UTF-8", "S\xC3\xA4ve.vrt"},
        {"C", "S\x84ve.vrt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        ASSERT_NE(std::setlocale(LC_CTYPE, c.locale), nullptr);
        t.game.career.money = 5;
        EXPECT_EQ(run(saveGameDialog, "S\x84ve").screen, ScreenId::mainMenu);
        EXPECT_EQ(t.device.bells, 0);
        EXPECT_EQ(names(), std::vector<std::string>{c.onDisk});

        t.game.career.money = 0;
        EXPECT_EQ(run(loadGameDialog, "S\x84ve").screen, ScreenId::mainMenu);
        EXPECT_EQ(t.device.bells, 0);
        EXPECT_EQ(t.game.career.money, 5);
        EXPECT_EQ(t.row(10).substr(0, 19), "S\xC3\xA4ve    .vrt      "); // ä: one cell, two bytes
        fs::remove(directory / c.onDisk);
    }

    // A name without a code page 437 glyph shows '?'; a byte that is no UTF-8 stays itself,
    // and such a name (as the game once wrote them) still loads.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    writeFile("\xE2\x82\xAC.vrt", "");
    writeFile("\x84.vrt", savedLine(20, 1000));
    run(loadGameDialog, "\x84");
    EXPECT_EQ(t.game.career.money, 1000);
    const std::string entries = t.row(10);
    EXPECT_NE(entries.find("?       .vrt      "), std::string::npos) << entries;
    EXPECT_NE(entries.find("\xC3\xA4       .vrt      "), std::string::npos) << entries;
    std::setlocale(LC_CTYPE, "C");
}

} // namespace
