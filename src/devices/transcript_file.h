#pragma once
// The file of --transcript: opened to append (a file of earlier runs keeps them), each entry
// written with one write, so that a reader following the file and a game that is killed
// both leave only whole entries. A write that fails ends the writing and nothing else.

#include <memory>
#include <string>
#include <string_view>

class TranscriptFile {
  public:
    // Opens the file to append, making it when missing; nullptr and the line to print when
    // it cannot. A named pipe without a reader is refused at once rather than waited for.
    static std::unique_ptr<TranscriptFile> open(const std::string& path, std::string& error);
    ~TranscriptFile();
    TranscriptFile(const TranscriptFile&) = delete;
    TranscriptFile& operator=(const TranscriptFile&) = delete;

    void write(std::string_view entry);
    bool failed() const { return failed_; }

  private:
    explicit TranscriptFile(int fd) : fd_(fd) {}
    int fd_;
    bool failed_ = false;
};
