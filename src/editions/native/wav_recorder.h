#pragma once
// Records the generator's samples into a mono 16-bit WAV file. The header's sizes are brought
// up to date after every block, so the file is complete and valid at any moment, even when
// the program is ended by a signal.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WavRecorder {
  public:
    // Creates the file; nullptr and the reason in error when it cannot be written.
    static std::unique_ptr<WavRecorder> create(const std::string& path, int sampleRate,
                                               std::string& error);
    ~WavRecorder();
    WavRecorder(const WavRecorder&) = delete;
    WavRecorder& operator=(const WavRecorder&) = delete;

    // Appends samples; called by the one thread that generates them. A failed write (a full
    // disk) ends the recording, keeping what was written.
    void append(const std::int16_t* samples, std::size_t count);
    std::uint64_t samplesWritten() const { return dataBytes_ / 2; }

  private:
    WavRecorder(int fd, int sampleRate) : fd_(fd), rate_(sampleRate) {}
    bool writeHeader();
    bool updateSizes();

    int fd_;
    int rate_;
    std::uint64_t dataBytes_ = 0;
    bool failed_ = false;
    std::vector<std::uint8_t> scratch_;
};
