// The files the game writes as it plays, a whole line at a time: the transcript, appended
// to, and the recording, begun anew with its header.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "devices/line_file.h"
#include "recording/recording_format.h"
#include "recording/recording_seams.h"

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of its own for each test, gone afterwards.
struct Folder {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("line-file-test-" + std::to_string(getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string operator/(const char* name) const { return (path / name).string(); }
};

// Runs the action as in the game, where SIGPIPE would end the program; the shell that ran the
// tests may have left it ignored.
template <class Action> void withSigpipeFatal(Action action) {
    const auto before = std::signal(SIGPIPE, SIG_DFL);
    action();
    std::signal(SIGPIPE, before);
}

TEST(LineFile, AppendsOrBeginsAnewAndRefusesWhatItCannotOpen) {
    struct Case {
        LineFile::Opening opening;
        const char* after;
    };
    const Case cases[] = {
        {LineFile::Opening::append, "-- 1 --\nearlier run\n\n-- 1 --\nthis run\n\n"},
        {LineFile::Opening::truncate, "-- 1 --\nthis run\n\n"},
    };
    const Folder folder;
    const std::string path = folder / "acta.txt";
    for (const Case& c : cases) {
        std::ofstream(path) << "-- 1 --\nearlier run\n\n";
        {
            std::string error;
            const std::unique_ptr<LineFile> file = LineFile::open(path, c.opening, "acta", error);
            ASSERT_NE(file, nullptr) << error;
            file->write("-- 1 --\nthis run\n\n");
            EXPECT_FALSE(file->failed());
        }
        EXPECT_EQ(fileText(path), c.after);
    }

    std::string error;
    EXPECT_EQ(LineFile::open(folder.path.string(), LineFile::Opening::append, "transcript", error),
              nullptr);
    EXPECT_EQ(error, "cannot write the transcript " + folder.path.string() + ": Is a directory");
    // A named pipe that nobody reads: refused at once, not waited for.
    const std::string fifo = folder / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(LineFile::open(fifo, LineFile::Opening::truncate, "recording", error), nullptr);
    EXPECT_EQ(error, "cannot write the recording " + fifo + ": No such device or address");
}

// A reader that goes away (a pipe's end closed) ends the writing, and nothing else: no
// SIGPIPE ends the program.
TEST(LineFile, AWriteThatFailsLaterOnlyEndsTheWriting) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string path = "/dev/fd/" + std::to_string(ends[1]);
    std::string error;
    const std::unique_ptr<LineFile> file =
        LineFile::open(path, LineFile::Opening::append, "transcript", error);
    ASSERT_NE(file, nullptr) << error;
    file->write("-- 1 --\nread\n\n");
    char read[64] = {};
    EXPECT_EQ(::read(ends[0], read, sizeof read), 14);
    close(ends[0]);
    close(ends[1]);
    withSigpipeFatal([&] { file->write("-- 2 --\nnobody reads\n\n"); });
    EXPECT_TRUE(file->failed());
    file->write("-- 3 --\n\n");
    EXPECT_TRUE(file->failed());
}

TEST(LineFile, ARecordingBeginsAnewWithItsHeaderOrIsRefusedWithTheReason) {
    const Folder folder;
    const std::string path = folder / "cursus.rec";
    std::ofstream(path) << "an older recording\n";
    std::string error;
    ASSERT_NE(createRecording(path, error), nullptr) << error;
    EXPECT_EQ(fileText(path), recordingHeader(VORTAN_VERSION));

    // Where not even the header goes in, the recording is refused with the write's reason.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    const std::string pipeEnd = "/dev/fd/" + std::to_string(ends[1]);
    withSigpipeFatal([&] { EXPECT_EQ(createRecording(pipeEnd, error), nullptr); });
    close(ends[1]);
    EXPECT_EQ(error, "cannot write the recording " + pipeEnd + ": Broken pipe");
    EXPECT_EQ(createRecording("/dev/full", error), nullptr);
    EXPECT_EQ(error, "cannot write the recording /dev/full: No space left on device");
}

} // namespace
