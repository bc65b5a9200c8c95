#pragma once
// The bytes read from the terminal, each with the time it arrived, and the keys they make.
// The terminal device reads all the time (during pauses and sleeps too), so the times are
// those of typing: bytes that came close together form one key, bytes that came apart are
// separate keys, however long they then wait for the game to read them.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "editions/terminal/terminal_keys.h"

// How close together the bytes of one key arrive: a terminal sends a key's bytes at once,
// a person types two keys at least tens of milliseconds apart. ESCDELAY (in milliseconds)
// changes it, as it does for other terminal programs.
inline constexpr std::int64_t kDefaultEscapeMicros = 25'000;

struct TerminalInput {
    struct Byte {
        char value;
        std::int64_t arrivedMicros;
    };
    std::deque<Byte> bytes;
    std::int64_t escapeMicros = kDefaultEscapeMicros;
    KeyCharset charset;
    std::uint64_t bytesReceived = 0; // ever, so a wait can tell that something new came
};

void addBytes(TerminalInput& input, std::string_view bytes, std::int64_t nowMicros);

// Takes the next key whose bytes are settled at this time: nothing more can join them.
// Bytes that make no key of the game are dropped on the way.
std::optional<std::string> takeKey(TerminalInput& input, std::int64_t nowMicros);

// When the waiting bytes settle by themselves if nothing else arrives; -1 when none wait.
std::int64_t settlesAtMicros(const TerminalInput& input);

// The escape time from ESCDELAY's value (milliseconds), the default when unset or invalid.
std::int64_t escapeMicrosFrom(const char* escdelay);
