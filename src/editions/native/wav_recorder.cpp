/*
 * Writes a WAV file as a stream that can stop anywhere. The header goes out first with a data size
 * of zero, samples are then added at the file position, and the two size fields are rewritten in
 * place after each block. A failed write sets failed_, after which nothing more is written, not
 * even by the destructor.
 */
#include "editions/native/wav_recorder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "devices/posix_helpers.h"

namespace {

constexpr std::uint32_t kHeaderBytes = 44;
// The sizes are 32-bit: stop before the data would overflow them.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - kHeaderBytes;

// Low byte first whatever the host's order, as WAV requires: 48000 is 0xBB80 and becomes 80 BB.
void put16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// pwrite leaves the file position alone, so the next samples still land at the end. Short writes
// continue where they stopped.
bool writeAllAt(int fd, const std::uint8_t* data, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

} // namespace

std::unique_ptr<WavRecorder> WavRecorder::create(const std::string& path, int sampleRate,
                                                 std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    // The recorder owns fd from here, so the failing return below closes it through the
    // destructor.
    std::unique_ptr<WavRecorder> recorder(new WavRecorder(fd, sampleRate));
    if (!recorder->writeHeader()) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    return recorder;
}

WavRecorder::~WavRecorder() {
    if (!failed_) updateSizes();
    ::close(fd_);
}

bool WavRecorder::writeHeader() {
    std::uint8_t h[kHeaderBytes];
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 while there are no samples.
    put32(h + 4, kHeaderBytes - 8);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);                                    // size of the format chunk
    put16(h + 20, 1);                                     // PCM
    put16(h + 22, 1);                                     // mono
    put32(h + 24, static_cast<std::uint32_t>(rate_));     // samples per second
    put32(h + 28, static_cast<std::uint32_t>(rate_ * 2)); // bytes per second
    put16(h + 32, 2);                                     // bytes per sample
    put16(h + 34, 16);                                    // bits per sample
    std::memcpy(h + 36, "data", 4);
    put32(h + 40, 0);
    return writeAll(fd_, h, sizeof h);
}

// Patches the fields at offsets 4 and 40. After 4800 samples the data size is 9600 and the RIFF
// size 9636.
bool WavRecorder::updateSizes() {
    std::uint8_t riff[4];
    std::uint8_t data[4];
    put32(riff, static_cast<std::uint32_t>(dataBytes_ + kHeaderBytes - 8));
    put32(data, static_cast<std::uint32_t>(dataBytes_));
    return writeAllAt(fd_, riff, 4, 4) && writeAllAt(fd_, data, 4, 40);
}

void WavRecorder::append(const std::int16_t* samples, std::size_t count) {
    if (failed_ || count == 0) return;
    // A block that would pass the limit is dropped whole, not cut.
    if (dataBytes_ + 2 * count > kMaxDataBytes) return;
    std::vector<std::uint8_t>& bytes = scratch_; // grows once to the largest block
    bytes.resize(2 * count);
    for (std::size_t i = 0; i < count; ++i)
        put16(&bytes[2 * i], static_cast<std::uint16_t>(samples[i]));
    // Samples first, then the sizes that count them: the header never claims more.
    if (!writeAll(fd_, bytes.data(), bytes.size())) {
        // Part of the block may already be in the file, uncounted by the header; samples written
        // after it would be out of place.
        failed_ = true;
        return;
    }
    dataBytes_ += bytes.size();
    if (!updateSizes()) failed_ = true;
}
