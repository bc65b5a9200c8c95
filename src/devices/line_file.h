#pragma once
// A file the game writes while it plays (the recording of --record, the transcript of
// --transcript): each line, or entry of lines, goes out with one write, so that a reader
// following the file and a game that is killed both leave only whole ones. A write that fails
// ends the writing and nothing else: a pipe whose reader has gone fails it rather than ending
// the game.

#include <memory>
#include <string>
#include <string_view>

class LineFile {
  public:
    // Appended to, so that a file of earlier runs keeps them, or begun anew.
    enum class Opening { append, truncate };

    // Opens the file, making it when missing; nullptr and the line to print ("cannot write
    // the <what> <path>: <reason>") when it cannot. A named pipe without a reader is refused
    // at once rather than waited for.
    static std::unique_ptr<LineFile> open(const std::string& path, Opening opening,
                                          const std::string& what, std::string& error);
    ~LineFile();
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    void write(std::string_view lines);
    bool failed() const { return failed_; }

  private:
    explicit LineFile(int fd) : fd_(fd) {}
    int fd_;
    bool failed_ = false;
};
