// The saved games in memory, which a replay keeps and the tests' twin fails on demand: what a
// save puts in place and when, what a load finds and reads, and what a listing shows.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devices/memory_file_system.h"
#include "testing/headless_file_system.h"

namespace {

// The whole content of the file open for reading, and the sizes of the reads that gave it.
struct ReadBack {
    std::string content;
    std::vector<std::size_t> sizes; // the last is the 0 of the end
};

ReadBack readAll(FileSystem& files, std::size_t bufferSize) {
    ReadBack back;
    std::vector<char> buffer(bufferSize);
    for (;;) {
        const std::optional<std::size_t> got = files.read(buffer.data(), buffer.size());
        if (!got) ADD_FAILURE() << "a read failed";
        const std::size_t size = got.value_or(0);
        back.sizes.push_back(size);
        if (size == 0) return back;
        back.content.append(buffer.data(), size);
    }
}

TEST(MemoryFileSystem, ASaveReplacesTheOldFileOnlyWhenItCloses) {
    MemoryFileSystem files;
    files.files["ludus.vrt"] = "vetus\r\n";
    ASSERT_TRUE(files.create("ludus.vrt"));
    EXPECT_TRUE(files.write("no"));
    EXPECT_TRUE(files.write("vum\r\n"));
    EXPECT_EQ(files.files["ludus.vrt"], "vetus\r\n");
    EXPECT_TRUE(files.close());
    EXPECT_EQ(files.files["ludus.vrt"], "novum\r\n");
    EXPECT_FALSE(files.isOpen());

    // One file at a time: a second create or an open closes, and so puts in place, the one
    // being written, as the disk does.
    ASSERT_TRUE(files.create("a.vrt"));
    EXPECT_TRUE(files.write("primus"));
    ASSERT_TRUE(files.create("b.vrt"));
    EXPECT_TRUE(files.write("secundus"));
    ASSERT_TRUE(files.open("a.vrt"));
    EXPECT_EQ(readAll(files, 64).content, "primus");
    EXPECT_TRUE(files.close());
    EXPECT_EQ(files.files,
              (std::map<std::string, std::string>{
                  {"a.vrt", "primus"}, {"b.vrt", "secundus"}, {"ludus.vrt", "novum\r\n"}}));
}

TEST(MemoryFileSystem, AReadGivesAtMostTheChunkAndZeroAtTheEnd) {
    struct Case {
        std::size_t readChunk;
        std::vector<std::size_t> sizes; // of reads into a buffer of 10
    };
    const Case cases[] = {
        {std::numeric_limits<std::size_t>::max(), {10, 6, 0}},
        {7, {7, 7, 2, 0}},
        {16, {10, 6, 0}},
        {1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
    };
    const std::string content = "0123456789abcdef";
    for (const Case& c : cases) {
        MemoryFileSystem files;
        files.files["ludus.vrt"] = content;
        files.readChunk = c.readChunk;
        ASSERT_TRUE(files.open("ludus.vrt"));
        const ReadBack back = readAll(files, 10);
        EXPECT_EQ(back.content, content) << c.readChunk;
        EXPECT_EQ(back.sizes, c.sizes) << c.readChunk;
        EXPECT_TRUE(files.close());
        EXPECT_EQ(files.files["ludus.vrt"], content) << "a load leaves the file as it was";
    }
}

// Each stored file holds its own name, so what is read says which one was opened.
TEST(MemoryFileSystem, AnOpenFindsTheNameOrOneThatDiffersOnlyInLetterCase) {
    struct Case {
        std::vector<std::string> stored;
        std::string wanted;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {{"ludus.vrt"}, "ludus.vrt", "ludus.vrt"},
        {{"LUDUS.VRT"}, "ludus.vrt", "LUDUS.VRT"},              // copied from a DOS disk
        {{"Ludus.vrt", "LUDUS.VRT"}, "ludus.vrt", "LUDUS.VRT"}, // the first in byte order
        {{"LUDUS.VRT", "ludus.vrt"}, "ludus.vrt", "ludus.vrt"}, // the exact name first
        {{"ludus.vrt"}, "ludus.vr", std::nullopt},
        {{}, "ludus.vrt", std::nullopt},
    };
    for (const Case& c : cases) {
        MemoryFileSystem files;
        for (const std::string& name : c.stored) files.files[name] = name;
        EXPECT_EQ(files.open(c.wanted), c.opened.has_value()) << c.wanted;
        EXPECT_EQ(files.isOpen(), c.opened.has_value()) << c.wanted;
        if (c.opened) {
            EXPECT_EQ(readAll(files, 64).content, *c.opened) << c.wanted;
        }
        EXPECT_TRUE(files.close());
    }
}

TEST(MemoryFileSystem, WhatCannotBeDoneFailsAndChangesNothing) {
    MemoryFileSystem files;
    files.files["ludus.vrt"] = "vetus";
    files.directories.insert("arca.vrt");
    char buffer[8];
    EXPECT_FALSE(files.write("x")) << "nothing is being written";
    EXPECT_EQ(files.read(buffer, sizeof buffer), std::nullopt) << "nothing is open";
    EXPECT_TRUE(files.close()) << "closing nothing";
    EXPECT_FALSE(files.create("")) << "no name";
    EXPECT_FALSE(files.create("arca.vrt")) << "a directory's name";
    EXPECT_FALSE(files.open("arca.vrt")) << "a directory";
    EXPECT_FALSE(files.isOpen());

    ASSERT_TRUE(files.create("novus.vrt"));
    EXPECT_EQ(files.read(buffer, sizeof buffer), std::nullopt) << "a file being written";
    EXPECT_TRUE(files.close());
    ASSERT_TRUE(files.open("ludus.vrt"));
    EXPECT_FALSE(files.write("x")) << "a file being read";
    EXPECT_TRUE(files.close());
    EXPECT_EQ(files.files,
              (std::map<std::string, std::string>{{"ludus.vrt", "vetus"}, {"novus.vrt", ""}}));
}

TEST(MemoryFileSystem, AListingShowsTheMatchingFilesAndDirectoriesInByteOrder) {
    MemoryFileSystem files;
    for (const char* name : {"b.vrt", "A.VRT", "notes.txt", "c.vrt.bak"}) files.files[name] = "";
    files.directories = {"d.vrt", "libri"};
    files.directoryName = "/ludi";
    files.freeBytes = 12345;
    const std::optional<FileListing> listing = files.list("*.vrt");
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->directory, "/ludi");
    EXPECT_EQ(listing->freeBytes, 12345u);
    std::vector<std::pair<std::string, bool>> entries;
    for (const FileEntry& entry : listing->entries)
        entries.emplace_back(entry.name, entry.isDirectory);
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, bool>>{
                           {"A.VRT", false}, {"b.vrt", false}, {"d.vrt", true}}));
}

// Each operation of the twin fails once in the save or load that uses it: the step reports
// it, the old saved game stays, no file is left open, and the same save or load then works.
TEST(HeadlessFileSystem, EachOperationFailsOnceAndLosesNoSavedGame) {
    using Operation = HeadlessFileSystem::Operation;
    const auto save = [](HeadlessFileSystem& files) {
        bool worked = files.create("ludus.vrt");
        worked = files.write("novum\r\n") && worked;
        return files.close() && worked;
    };
    const auto load = [](HeadlessFileSystem& files) {
        bool worked = files.open("ludus.vrt");
        char buffer[64];
        worked = files.read(buffer, sizeof buffer) == std::size_t{7} && worked;
        return files.close() && worked;
    };
    const auto list = [](HeadlessFileSystem& files) { return files.list("*.vrt").has_value(); };
    struct Case {
        Operation failing;
        std::function<bool(HeadlessFileSystem&)> attempt;
        const char* what;
        bool saves;
    };
    const Case cases[] = {
        {Operation::create, save, "create", true},
        {Operation::write, save, "write", true},
        {Operation::close, save, "close of a save", true},
        {Operation::open, load, "open", false},
        {Operation::read, load, "read", false},
        {Operation::close, load, "close of a load", false},
        {Operation::list, list, "list", false},
    };
    for (const Case& c : cases) {
        HeadlessFileSystem files;
        files.files["ludus.vrt"] = "vetus, sed longius\r\n";
        files.failOnce(c.failing);
        EXPECT_FALSE(c.attempt(files)) << c.what;
        EXPECT_EQ(files.files["ludus.vrt"], "vetus, sed longius\r\n") << c.what;
        EXPECT_EQ(files.files.size(), 1u) << c.what;
        EXPECT_FALSE(files.isOpen()) << c.what;
        EXPECT_TRUE(c.attempt(files)) << c.what << ", the second time";
        const bool saved = files.files["ludus.vrt"] == "novum\r\n";
        EXPECT_EQ(saved, c.saves) << c.what;
    }
}

} // namespace
