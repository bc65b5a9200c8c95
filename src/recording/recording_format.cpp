/*
 * Writes and reads the line-based text of a recording. The line functions return finished lines
 * with their newline; parseRecording cuts the text at those newlines, takes the first line as the
 * header and turns key and die lines into events, checking their fields through wholeNumber and
 * keyBytes. The first bad line ends the parse with no recording and its number in the error. Key
 * times may not go backwards, and nothing may follow an end line.
 */
#include "recording/recording_format.h"

#include <charconv>

namespace {

constexpr std::string_view kMagic = "vortan-recording ";
// Far more than any die the game throws; a larger one is no recording of it.
constexpr int kMostSides = 1 << 20;
constexpr int kLongestKey = 2; // console/keys.h: 0, 1 or 2 characters
constexpr const char* kHex = "0123456789abcdef";

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

// A whole decimal number in [low, high]: digits only, no sign, no spaces.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text, Number low, Number high) {
    Number value{};
    // std::from_chars accepts a leading minus, so "-0" would pass a range that starts at 0 without
    // this check.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value too large for Number comes back as a fault; the end check refuses leftovers, as in
    // "12x".
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<std::string> keyBytes(std::string_view hex) {
    // Two hex digits make a byte: "1b" gives 1 * 16 + 11 = 27. Upper-case digits are refused,
    // since keyLine writes lower case.
    if (hex.empty() || hex.size() % 2 != 0 || hex.size() > 2 * kLongestKey) return std::nullopt;
    std::string key;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const std::optional<int> high = hexDigit(hex[i]);
        const std::optional<int> low = hexDigit(hex[i + 1]);
        if (!high || !low) return std::nullopt;
        key += static_cast<char>(*high * 16 + *low);
    }
    return key;
}

// The words of a line, split at single spaces.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> result;
    for (std::size_t start = 0;;) {
        const std::size_t space = line.find(' ', start);
        // For the last word space is npos, and substr then takes all that is left. Two spaces in a
        // row, or one at the end, give an empty word, which no event line accepts.
        result.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos) return result;
        start = space + 1;
    }
}

} // namespace

std::string recordingHeader(std::string_view version) {
    return std::string(kMagic) + std::string(version) + "\n";
}

std::string keyLine(std::int64_t micros, std::string_view key) {
    std::string line = "key " + std::to_string(micros) + " ";
    for (char c : key) {
        // Where char is signed, a byte from 128 up would be negative and index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        line += kHex[byte >> 4];
        line += kHex[byte & 15];
    }
    return line + "\n";
}

std::string dieLine(int sides, int result) {
    return "die " + std::to_string(sides) + " " + std::to_string(result) + "\n";
}

std::string endLine(int status) {
    return "end " + std::to_string(status) + "\n";
}

std::optional<Recording> parseRecording(std::string_view text, std::string& error) {
    Recording recording;
    int number = 0;
    const auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    std::int64_t lastMicros = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        // A last line without its newline refuses the whole text, even if the line would parse.
        if (end == std::string_view::npos) return fail("the line does not end");
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (number == 1) {
            if (!line.starts_with(kMagic) || line.size() == kMagic.size())
                return fail("no recording of vortan begins so");
            recording.version = line.substr(kMagic.size());
            continue;
        }
        if (recording.endStatus) return fail("a line after the end");
        const std::vector<std::string_view> w = words(line);
        if (w[0] == "key" && w.size() == 3) {
            // The lower bound is the previous key's time, so equal times pass. The upper bound
            // leaves ReplayingDevice room to add its start time without overflow.
            const auto micros = wholeNumber<std::int64_t>(w[1], lastMicros, INT64_MAX / 4);
            const std::optional<std::string> key = keyBytes(w[2]);
            if (!micros) return fail("a key's time that is no time after the one before");
            if (!key) return fail("a key that is not 1 or 2 bytes in hex");
            lastMicros = *micros;
            recording.events.push_back({RecordedEvent::Kind::key, *micros, *key, 0, 0});
        } else if (w[0] == "die" && w.size() == 3) {
            const std::optional<int> sides = wholeNumber(w[1], 1, kMostSides);
            if (!sides) return fail("a die's sides out of range");
            // The sides just read are the upper limit: "die 6 7" fails.
            const std::optional<int> result = wholeNumber(w[2], 1, *sides);
            if (!result) return fail("a die's result that does not fit its sides");
            recording.events.push_back({RecordedEvent::Kind::die, 0, {}, *sides, *result});
        } else if (w[0] == "end" && w.size() == 2) {
            const std::optional<int> status = wholeNumber(w[1], 0, 255);
            if (!status) return fail("an end status out of range");
            recording.endStatus = *status;
        } else {
            return fail("neither a key, a die nor the end");
        }
    }
    if (number == 0) {
        error = "the file is empty";
        return std::nullopt;
    }
    // A text without an end line still succeeds, with endStatus unset.
    return recording;
}
