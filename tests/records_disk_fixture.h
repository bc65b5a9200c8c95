#pragma once
// The records tests on a real disk: a fresh directory for each test, and dialogs run in a
// child process where the test changes what the process may do.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "devices/disk_file_system.h"
#include "game_fixture.h"

namespace fs = std::filesystem;

inline fs::path freshDirectory() {
    std::string pattern = (fs::temp_directory_path() / "vortan-records-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary directory");
    return pattern;
}

// A fresh directory for each test, removed afterwards.
class RecordsDisk : public ::testing::Test {
  protected:
    static constexpr int kUnpreparedStatus = 254;
    static constexpr int kFailedStatus = 255;

    void TearDown() override { fs::remove_all(directory); }

    std::string contentOf(const std::string& name) const {
        std::ifstream in(directory / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFile(const std::string& name, const std::string& content) const {
        std::ofstream(directory / name, std::ios::binary) << content;
    }
    // Everything in the directory (or a directory in it), so a temporary file left behind
    // shows.
    std::vector<std::string> names(const std::string& inside = {}) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(directory / inside))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    Next run(Next (*dialog)(Game&), const std::string& typed) {
        t.device.typeText(typed + "\r");
        return dialog(t.game);
    }

    // Runs a dialog in a child process, so what prepare changes there (the user, a limit, the
    // system calls it may make) stays there. Gives the bells the child heard, kUnprepared when
    // prepare could not do its part, or -1 when the dialog did not end at the main menu.
    static constexpr int kUnprepared = -2;
    int bellsInChild(Next (*dialog)(Game&), const std::string& typed,
                     const std::function<bool()>& prepare = {}) {
        const pid_t child = ::fork();
        if (child < 0) return -1;
        if (child == 0) {
            if (prepare && !prepare()) ::_exit(kUnpreparedStatus);
            const Next next = run(dialog, typed);
            ::_exit(next.screen == ScreenId::mainMenu ? t.device.bells : kFailedStatus);
        }
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        if (WEXITSTATUS(status) == kUnpreparedStatus) return kUnprepared;
        return WEXITSTATUS(status) == kFailedStatus ? -1 : WEXITSTATUS(status);
    }

    // Runs body in a child process and gives its result, or -1 when the child did not end by
    // itself.
    static int statusInChild(const std::function<int()>& body) {
        const pid_t child = ::fork();
        if (child < 0) return -1;
        if (child == 0) ::_exit(body());
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    fs::path directory = freshDirectory();
    DevicesAndGame<HeadlessDevice, DiskFileSystem> t{directory.string()};
    DiskFileSystem& disk = t.files;
};

// Run as root, a child takes the user "nobody", for whom the file modes count.
inline bool withoutPrivileges() {
    return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
}
