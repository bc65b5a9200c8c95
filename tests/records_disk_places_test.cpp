// Where a save lands on a real disk: through symbolic links, in directories the player may
// not write, past what killed saves left behind, under names in the locale's encoding, and
// what happens when the disk will not say what is there.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>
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

// In a sticky directory that anyone may write (such as /tmp), another user can plant a link
// named like the save the player is about to make. A save follows a link there only as the
// kernel would: one of the player's own or of the directory's owner's.
TEST_F(RecordsDisk, InADirectoryOpenToAllOnlyTheLinksOfThePlayerOrItsOwnerAreFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the links other owners";
    constexpr uid_t kPlayer = 65534, kStranger = 4242;
    struct Case {
        const char* name;
        uid_t linkOwner;
        bool followed;
    };
    const Case cases[] = {
        {"alienus", kStranger, false},
        {"meus", kPlayer, true},
        {"domini", 0, true}, // the directory's owner's
    };
    fs::create_directory(directory / "arca");
    ASSERT_EQ(::chown((directory / "arca").c_str(), kPlayer, kPlayer), 0);
    fs::create_directory(directory / "publica");
    ::chmod((directory / "publica").c_str(), 01777);
    ::chmod(directory.c_str(), 0755);
    const std::string earlier = savedLine(20, 1000);
    t.game.career.money = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string("arca/") + c.name + ".vrt";
        const fs::path link = directory / "publica" / (std::string(c.name) + ".vrt");
        writeFile(file, earlier);
        ASSERT_EQ(::chown((directory / file).c_str(), kPlayer, kPlayer), 0);
        fs::create_symlink(directory / file, link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        EXPECT_EQ(bellsInChild(saveGameDialog, std::string("publica/") + c.name, withoutPrivileges),
                  c.followed ? 0 : 4);
        EXPECT_EQ(contentOf(file), c.followed ? savedGameLine(t.game.career) : earlier);
        EXPECT_TRUE(fs::is_symlink(link));
    }
    EXPECT_EQ(names("publica").size(), 3u);
}

// Written in place, the saved game is the very file the save looked at when it began: one
// put in its place meanwhile, a link above all, is not written through.
TEST_F(RecordsDisk, AnInPlaceSaveWritesNoFilePutInThePlaceOfTheOneItLookedAt) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the saved game another owner";
    const std::string earlier = savedLine(20, 1000);
    const std::string path = (directory / "ludus.vrt").string();
    ::chmod(directory.c_str(), 01777);
    t.game.career.money = 5;
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "a link" : "another file");
        writeFile("ludus.vrt", earlier); // root's, which the player may write
        ::chmod(path.c_str(), 0666);
        writeFile("victima", earlier); // the player's
        ::chmod((directory / "victima").c_str(), 0666);
        ASSERT_EQ(::chown((directory / "victima").c_str(), 65534, 65534), 0);
        const int status = statusInChild([&] {
            // The save begins as the player; root then swaps the file; the save goes on.
            if (::setegid(65534) != 0 || ::seteuid(65534) != 0) return kUnpreparedStatus;
            DiskFileSystem files(directory.string());
            const bool begun = files.create("ludus.vrt");
            if (::seteuid(0) != 0) return kUnpreparedStatus;
            const std::string swapped = (directory / "alius").string();
            if (link)
                fs::create_symlink("victima", swapped);
            else
                fs::copy_file(directory / "victima", swapped);
            fs::rename(swapped, path);
            if (::seteuid(65534) != 0) return kUnpreparedStatus;
            const bool saved = begun && files.write(savedGameLine(t.game.career)) && files.close();
            return saved ? 1 : 0;
        });
        EXPECT_EQ(status, 0); // the save was refused
        EXPECT_EQ(contentOf("victima"), earlier);
        EXPECT_EQ(contentOf("ludus.vrt"), earlier);
        EXPECT_EQ(fs::is_symlink(path), link);
        fs::remove(path);
        fs::remove(directory / "victima");
    }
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

// The calls an in-place save makes on its file, as a tracer sees them: its new line reaches
// the disk before the file is cut to its length, so a machine that stops in between leaves a
// whole line (the old one's end behind it is never read), never a cut one.
TEST_F(RecordsDisk, AnInPlaceSaveSyncsItsNewLineBeforeItCutsTheFile) {
    fs::create_directory(directory / "clausa");
    writeFile("clausa/ludus.vrt", std::string(200, 'o') + "\r\n");
    ::chmod((directory / "clausa/ludus.vrt").c_str(), 0666);
    ::chmod(directory.c_str(), 0755);
    ::chmod((directory / "clausa").c_str(), 0555);
    t.game.career.money = 5;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kUnpreparedStatus);
        ::raise(SIGSTOP);
        if (!withoutPrivileges()) ::_exit(kUnpreparedStatus);
        const Next next = run(saveGameDialog, "clausa/ludus");
        ::_exit(next.screen == ScreenId::mainMenu ? t.device.bells : kFailedStatus);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (!WIFSTOPPED(status)) {
        ::chmod((directory / "clausa").c_str(), 0755);
        GTEST_SKIP() << "this machine lets no process trace its child";
    }
    ASSERT_EQ(
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL), 0);
    const std::vector<std::pair<long, std::string>> watched = {
        {SYS_pwrite64, "pwrite"},
        {SYS_fsync, "fsync"},
        {SYS_fdatasync, "fdatasync"},
        {SYS_ftruncate, "ftruncate"},
    };
    std::vector<std::string> calls;
    int signal = 0;
    for (;;) {
        ASSERT_EQ(::ptrace(PTRACE_SYSCALL, child, nullptr, signal), 0);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status) || WIFSIGNALED(status)) break;
        signal = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        ASSERT_GT(::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info), 0);
        if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
        for (const auto& [number, name] : watched)
            if (static_cast<long>(info.entry.nr) == number) calls.push_back(name);
    }
    ::chmod((directory / "clausa").c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), kUnpreparedStatus);
    EXPECT_EQ(WEXITSTATUS(status), 0); // no notice
    EXPECT_EQ(calls, (std::vector<std::string>{"pwrite", "fsync", "ftruncate", "fsync"}));
    EXPECT_EQ(contentOf("clausa/ludus.vrt"), savedGameLine(t.game.career));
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

// A save killed between naming its new content and the rename leaves a hidden file behind;
// the next save in that directory removes it. It removes only a plain file of the player's
// own that no running save holds locked, whatever process id the name carries, and follows
// no link.
TEST_F(RecordsDisk, ASaveRemovesWhatKilledSavesLeftBehindAndNothingElse) {
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        writeFile(".vortan-save-" + std::to_string(::getpid()) + "-0", "17.5,3,");
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    const std::string prefix = ".vortan-save-" + std::to_string(killed);
    const std::string left = prefix + "-0";
    // The id of a process that has ended, as a save in another PID namespace may carry.
    const std::string held = prefix + "-1";
    writeFile(held, "17.5,");
    const int holder = ::open((directory / held).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    writeFile(".vortan-save-notes", "");
    fs::create_directory(directory / (prefix + "-2"));
    ASSERT_EQ(::mkfifo((directory / (prefix + "-3")).c_str(), 0600), 0);
    writeFile("victima", "mea");
    fs::create_symlink("victima", directory / (prefix + "-4"));
    std::vector<std::string> kept{held,          ".vortan-save-notes", prefix + "-2",
                                  prefix + "-3", prefix + "-4",        "victima"};
    if (::geteuid() == 0) { // another user's file of that name
        writeFile(prefix + "-5", "");
        ASSERT_EQ(::chown((directory / (prefix + "-5")).c_str(), 4242, 4242), 0);
        kept.push_back(prefix + "-5");
    }
    ASSERT_EQ(names().size(), kept.size() + 1);

    EXPECT_EQ(run(saveGameDialog, "ludus").screen, ScreenId::mainMenu);
    EXPECT_EQ(t.device.bells, 0);
    kept.push_back("ludus.vrt");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names(), kept);
    EXPECT_EQ(contentOf("victima"), "mea");
    ::close(holder);
}

// The first free process id here, above the first few.
pid_t unusedProcessId() {
    for (pid_t id = 2; id < 100000; ++id)
        if (::kill(id, 0) != 0 && errno == ESRCH) return id;
    return -1;
}

// A game in a container that shares the directory runs in a PID namespace of its own: its
// process id means nothing here. Its save, with the named temporary file of a file system
// without unnamed ones, keeps that file while a game here saves beside it.
TEST_F(RecordsDisk, ASaveInAnotherPidNamespaceIsLeftAloneByTheCleanupOfASaveHere) {
    const pid_t inside = unusedProcessId();
    ASSERT_GT(inside, 1);
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const std::string line = savedLine(20, 1000);
    const pid_t outer = ::fork();
    ASSERT_GE(outer, 0);
    if (outer == 0) {
        ::close(ready[0]);
        ::close(go[1]);
        if (::unshare(CLONE_NEWPID) != 0) ::_exit(kUnpreparedStatus);
        const pid_t first = ::fork(); // process 1 of the new namespace
        if (first == 0) {
            // Process ids count up from 1 in the namespace: children end until one has the id.
            for (;;) {
                const pid_t saver = ::fork();
                if (saver == 0) {
                    if (::getpid() != inside) ::_exit(0);
                    if (!failSystemCall(SYS_openat, 2, O_TMPFILE | O_WRONLY | O_CLOEXEC,
                                        EOPNOTSUPP))
                        ::_exit(kUnpreparedStatus);
                    DiskFileSystem files(directory.string());
                    bool saved = files.create("ludus.vrt") && files.write(line);
                    char signal = 0;
                    saved = ::write(ready[1], "r", 1) == 1 && ::read(go[0], &signal, 1) == 1 &&
                            files.close() && saved;
                    ::_exit(saved ? 0 : 1);
                }
                int status = 0;
                if (saver < 0 || ::waitpid(saver, &status, 0) != saver || saver > inside)
                    ::_exit(kUnpreparedStatus);
                if (saver == inside) ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
            }
        }
        int status = 0;
        if (first < 0 || ::waitpid(first, &status, 0) != first) ::_exit(1);
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
    }
    ::close(ready[1]);
    ::close(go[0]);
    char signal = 0;
    const bool saving = ::read(ready[0], &signal, 1) == 1;
    std::vector<std::string> during;
    if (saving) {
        during = names();
        EXPECT_EQ(run(saveGameDialog, "alius").screen, ScreenId::mainMenu);
        EXPECT_EQ(t.device.bells, 0);
        EXPECT_EQ(names(), (std::vector<std::string>{
                               ".vortan-save-" + std::to_string(inside) + "-0", "alius.vrt"}));
    }
    EXPECT_TRUE(!saving || ::write(go[1], "g", 1) == 1);
    ::close(ready[0]);
    ::close(go[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(outer, &status, 0), outer);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kUnpreparedStatus)
        GTEST_SKIP() << "this machine gives no process a PID namespace of its own";
    EXPECT_EQ(during, std::vector<std::string>{".vortan-save-" + std::to_string(inside) + "-0"});
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contentOf("ludus.vrt"), line);
    EXPECT_EQ(names(), (std::vector<std::string>{"alius.vrt", "ludus.vrt"}));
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
        {"lstat", SYS_newfstatat, 3, AT_SYMLINK_NOFOLLOW}, // not stat or fstat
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
