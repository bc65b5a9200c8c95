// The browser's saved games on a page whose IndexedDB is a map: a save puts its one record
// when it closes and touches no other, a refusal comes back as a failed close, loads find
// names that differ only in letter case, and the listing shows the records as the game's
// names. Then what the page's upload takes: its names and the files that are saved games.

#include <gtest/gtest.h>

#include <clocale>
#include <map>

#include "career/career_state.h"
#include "editions/web/saved_game_upload.h"
#include "editions/web/web_file_system.h"
#include "records/saved_game.h"

namespace {

// The page's records, as IndexedDB would hold them, with refusals on demand.
struct FakeStore {
    std::map<std::string, std::string> records;
    bool refuseWrites = false;
    bool refuseReads = false;
    std::optional<std::uint64_t> freeBytes = 5000;
    std::size_t lastLimit = 0;

    WebSavedGames games() {
        return {
            [this](const std::string& name, std::string_view content) {
                if (refuseWrites) return false;
                records[name] = std::string(content);
                return true;
            },
            [this](const std::string& name, std::size_t limit) -> std::optional<std::string> {
                lastLimit = limit;
                const auto found = records.find(name);
                if (refuseReads || found == records.end()) return std::nullopt;
                return found->second.substr(0, limit);
            },
            [this]() -> std::optional<std::vector<std::string>> {
                if (refuseReads) return std::nullopt;
                std::vector<std::string> names;
                for (const auto& [name, content] : records) names.push_back(name);
                return names;
            },
            [this] { return freeBytes; },
        };
    }
};

// Names in UTF-8, as the page's are.
class BrowserSavedGames : public testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr); }
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }

    std::optional<std::string> load(const std::string& name) {
        if (!files.open(name)) return std::nullopt;
        std::string content;
        char buffer[5];
        while (const std::optional<std::size_t> got = files.read(buffer, sizeof buffer)) {
            if (*got == 0) break;
            content.append(buffer, *got);
        }
        EXPECT_TRUE(files.close());
        return content;
    }

    FakeStore store;
    WebFileSystem files{store.games()};
};

TEST_F(BrowserSavedGames, ASavePutsItsOneRecordWhenItClosesAndLeavesTheOthers) {
    store.records = {{"alpha.vrt", "old alpha"}, {"beta.vrt", "beta"}};
    ASSERT_TRUE(files.create("alpha.vrt"));
    ASSERT_TRUE(files.write("new "));
    ASSERT_TRUE(files.write("alpha\r\n"));
    EXPECT_EQ(store.records["alpha.vrt"], "old alpha"); // nothing is stored before the close
    ASSERT_TRUE(files.close());
    const std::map<std::string, std::string> expected = {{"alpha.vrt", "new alpha\r\n"},
                                                         {"beta.vrt", "beta"}};
    EXPECT_EQ(store.records, expected);
    EXPECT_EQ(load("alpha.vrt"), "new alpha\r\n");
    EXPECT_FALSE(files.write("after the close"));
}

TEST_F(BrowserSavedGames, ARefusedStoreFailsTheCloseAndTheOldGameStays) {
    store.records = {{"ludus.vrt", "old"}};
    store.refuseWrites = true;
    ASSERT_TRUE(files.create("ludus.vrt"));
    ASSERT_TRUE(files.write("new"));
    EXPECT_FALSE(files.close());
    EXPECT_EQ(store.records["ludus.vrt"], "old");
    // The next save starts afresh, without the refused line.
    store.refuseWrites = false;
    ASSERT_TRUE(files.create("ludus.vrt"));
    ASSERT_TRUE(files.write("next"));
    ASSERT_TRUE(files.close());
    EXPECT_EQ(store.records["ludus.vrt"], "next");
}

// The page asks before it closes on a career that a save would write otherwise than it was
// last saved or loaded, as the save and load dialogs use the saved games.
TEST_F(BrowserSavedGames, ACareerIsUnsavedFromItsChangeUntilItIsSavedOrLoaded) {
    const auto save = [&](const CareerState& career) {
        return files.create("ludus.vrt") && files.write(savedGameLine(career)) && files.close();
    };
    const auto loadInto = [&](const std::string& name, CareerState& career) {
        const std::optional<std::string> content = load(name);
        return content && readSavedGame(*content, career);
    };
    CareerState career;
    EXPECT_FALSE(careerUnsaved(career, files)) << "a blank career has nothing to lose";
    career.fullName = "Gaius Varius";
    career.age = 16;
    EXPECT_TRUE(careerUnsaved(career, files));
    ASSERT_TRUE(save(career));
    EXPECT_FALSE(careerUnsaved(career, files));
    career.goldHeld = 10;
    EXPECT_TRUE(careerUnsaved(career, files));
    store.refuseWrites = true;
    EXPECT_FALSE(save(career));
    EXPECT_TRUE(careerUnsaved(career, files)) << "a refused save keeps nothing";

    // A game from DOS, its numbers in another form and its end-of-file byte after CR LF.
    store.records["DOS.VRT"] = "31.0,0,445,300000,0,765,10.00,\"Gaius Varius\",10,0,500,"
                               "\"nullum\",0.5\r\n\x1a";
    ASSERT_TRUE(loadInto("dos.vrt", career));
    EXPECT_FALSE(careerUnsaved(career, files));
    store.records["junk.vrt"] = "junk";
    EXPECT_FALSE(loadInto("junk.vrt", career));
    EXPECT_FALSE(careerUnsaved(career, files)) << "a load that read no field changed nothing";
    store.records["half.vrt"] = "45,0,445,junk";
    EXPECT_FALSE(loadInto("half.vrt", career));
    EXPECT_TRUE(careerUnsaved(career, files)) << "the fields before the fault are new";
}

TEST_F(BrowserSavedGames, ALoadTakesTheExactNameThenOneThatDiffersInLetterCase) {
    store.records = {{"LUDUS.VRT", "capitals"}, {"Ludus.vrt", "mixed"}, {"alia.vrt", "alia"}};
    EXPECT_EQ(load("alia.vrt"), "alia");
    EXPECT_EQ(load("Ludus.vrt"), "mixed");
    EXPECT_EQ(load("ludus.vrt"), "capitals"); // the first in byte order
    EXPECT_EQ(load("nullus.vrt"), std::nullopt);
    EXPECT_EQ(files.read(nullptr, 0), std::nullopt); // nothing is open after a failed open
    // The page sends no more than a load reads.
    EXPECT_EQ(store.lastLimit, kSavedGameReadLimit);
}

TEST_F(BrowserSavedGames, NamesAreCodePage437TextsAndFolderlessFileNames) {
    ASSERT_TRUE(files.create("S\x84ve.vrt"));
    ASSERT_TRUE(files.write("line"));
    ASSERT_TRUE(files.close());
    EXPECT_EQ(store.records.count("S\xC3\xA4ve.vrt"), 1u);
    EXPECT_EQ(load("S\x84ve.vrt"), "line");
    // The folder has no folders: a path names no saved game.
    store.records["arca/ludus.vrt"] = "inside";
    EXPECT_FALSE(files.create("arca/ludus.vrt"));
    EXPECT_FALSE(files.create("../ludus.vrt"));
    EXPECT_FALSE(files.open("arca/ludus.vrt"));
}

TEST_F(BrowserSavedGames, TheListingShowsTheSavedGamesAsTheGamesNames) {
    store.records = {{"LUDUS.VRT", ""}, {"S\xC3\xA4ve.vrt", ""}, {"notae.txt", ""}};
    const std::optional<FileListing> listing = files.list(kSavedGamePattern);
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->directory, "/ludi");
    ASSERT_EQ(listing->entries.size(), 2u);
    EXPECT_EQ(listing->entries[0].name, "LUDUS.VRT");
    EXPECT_EQ(listing->entries[1].name, "S\x84ve.vrt");
    EXPECT_FALSE(listing->entries[1].isDirectory);
    EXPECT_EQ(listing->freeBytes, 5000u);

    store.freeBytes.reset(); // a browser that does not say
    EXPECT_EQ(files.list(kSavedGamePattern)->freeBytes, 0u);
    store.refuseReads = true;
    EXPECT_FALSE(files.list(kSavedGamePattern));
    EXPECT_FALSE(files.open("LUDUS.VRT"));
}

struct NameCase {
    const char* fileName;
    std::optional<std::string> keptAs;
};

const NameCase kNames[] = {
    {"ludus.vrt", "ludus.vrt"},
    {"LUDUS.VRT", "LUDUS.vrt"},
    {"ludus", "ludus.vrt"},
    {"ludus.txt", "ludus.txt.vrt"},
    {"a\\b.vrt", "a\\b.vrt"},
    {"a/b.vrt", "a_b.vrt"},
    {"S\xC3\xA4ve.vrt", "S\xC3\xA4ve.vrt"},
    {"euro\xE2\x82\xAC.vrt", "euro_.vrt"},
    {"ctl\x01\x7F.vrt", "ctl__.vrt"},
    {"broken\xC3.vrt", "broken_.vrt"},
    {"x.vrt.VRT", "x.vrt.vrt"},
    {".vrt", std::nullopt},
    {".VRT", std::nullopt},
    {"", std::nullopt},
};

class UploadedNames : public testing::TestWithParam<NameCase> {
    void SetUp() override { ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr); }
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

TEST_P(UploadedNames, KeepTheLettersASavedGameNameCanHold) {
    EXPECT_EQ(uploadedGameName(GetParam().fileName), GetParam().keptAs) << GetParam().fileName;
}

INSTANTIATE_TEST_SUITE_P(Table, UploadedNames, testing::ValuesIn(kNames));

// A career whose every field is as long as a save ever writes it.
CareerState longestCareer() {
    CareerState career;
    for (float* number : {&career.age, &career.ivoryHeld, &career.ivoryPrice, &career.money,
                          &career.goldHeld, &career.goldPrice, &career.philosophy, &career.rhetoric,
                          &career.silverHeld, &career.silverPrice, &career.authority})
        *number = -1.2345678e38f;
    career.fullName.assign(kSavedTextLimit, 'x');
    career.lastOffice.assign(kSavedTextLimit, 'y');
    return career;
}

TEST(UploadedContent, IsOneLineOfTheSavedGameNoLongerThanASaveWrites) {
    const std::string longest = savedGameLine(longestCareer());
    ASSERT_EQ(longest.size(), kLongestSavedGameLine);
    const std::string line = "17.5,3,445,300000,10,765,15,\"Zedevo Lapsus\",20,0,500,\"nullum\",.5";
    const struct {
        std::string content;
        bool taken;
    } cases[] = {
        {line + "\r\n", true},
        {line + "\n", true},
        {line, true},
        {longest, true},
        {longest.substr(0, longest.size() - 2) + " \r\n", false}, // one byte too long
        {line + "\r\n" + line + "\r\n", false},
        {line + "\r\n\r\n", false},
        {"17.5,3,445,300000,10,765,15,\"Zedevo Lapsus\",20,0,500,\"nullum\"\r\n", false},
        {"non est ludus\r\n", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isUploadableSavedGame(c.content), c.taken) << c.content;
}

} // namespace
