// The player's own folder of saved games, which the menu entry's --user-saves chooses: where
// the environment puts it, and how it is made.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "devices/saves_folder.h"
#include "records_disk_fixture.h"

namespace {

// Sets or clears an environment variable for the life of the object.
class Variable {
  public:
    // The old value is copied into a string before the change, since setenv may invalidate the
    // pointer getenv returned. A null value clears the variable, which differs from setting it to
    // an empty string.
    Variable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // A variable that was not set before is removed again rather than left empty, so later tests
    // find the environment as it was.
    ~Variable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the same variable a second time.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SavesFolder, TheDataHomeHoldsItAndHomeStandsInForAMissingOrRelativeOne) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data/alia", "/home/gaius", "/data/alia/vortan"},
        {nullptr, "/home/gaius", "/home/gaius/.local/share/vortan"},
        {"", "/home/gaius", "/home/gaius/.local/share/vortan"},
        {"relativa", "/home/gaius", "/home/gaius/.local/share/vortan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
        // Both objects end with each pass, so every case starts from the process's own
        // environment.
        const Variable dataHome("XDG_DATA_HOME", c.dataHome);
        const Variable home("HOME", c.home);
        EXPECT_EQ(homeSavesFolder(), std::optional<std::string>(c.folder));
    }
    // Without HOME the user database names the home.
    const Variable dataHome("XDG_DATA_HOME", nullptr);
    const Variable home("HOME", nullptr);
    const std::optional<std::string> folder = homeSavesFolder();
    // The assertion ends the test here if there is no folder, before the lines below dereference
    // it.
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->front(), '/');
    EXPECT_TRUE(folder->ends_with("/.local/share/vortan")) << *folder;
}

TEST(SavesFolder, ItIsMadeWithTheFoldersAboveForThePlayerAlone) {
    const fs::path base = freshDirectory();
    const std::string folder = (base / ".local/share/vortan").string();
    ASSERT_TRUE(makeSavesFolder(folder));
    for (const fs::path& made : {base / ".local", base / ".local/share", fs::path(folder)}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_TRUE(makeSavesFolder(folder)); // there already
    // An empty regular file stands first where the folder itself should be, then where its parent
    // should be.
    std::ofstream(base / "plain") << "";
    EXPECT_FALSE(makeSavesFolder((base / "plain").string()));
    EXPECT_FALSE(makeSavesFolder((base / "plain/vortan").string()));
    fs::remove_all(base);
}

} // namespace
