#pragma once
// The text of a recording: its first line names the program and its version, then one line
// an event, in the order the game met them:
//     vortan-recording 0.1.0
//     key 1523004 1b        a key taken at that time (microseconds since the start), its bytes in
//     hex die 6 4               a die of 6 sides that gave 4 end 0                 the game ended
//     with that status (missing when it was killed)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RecordedEvent {
    enum class Kind { key, die };
    Kind kind = Kind::key;
    std::int64_t micros = 0; // a key's time
    std::string key;         // a key's 1 or 2 bytes
    int sides = 0;           // a die's sides and result
    int result = 0;
};

struct Recording {
    std::string version; // of the program that recorded it
    std::vector<RecordedEvent> events;
    std::optional<int> endStatus;
};

std::string recordingHeader(std::string_view version);
std::string keyLine(std::int64_t micros, std::string_view key);
std::string dieLine(int sides, int result);
std::string endLine(int status);

// Reads a whole recording; on failure none, and why (with the line's number) in error.
std::optional<Recording> parseRecording(std::string_view text, std::string& error);
