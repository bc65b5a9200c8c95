/*
 * Turns a music string into a list of tones, each a frequency in hertz with a length in units,
 * where 0 hertz is a silence. readMusicString hands one command at a time to readCommand, which
 * either changes the MusicState or adds tones computed by noteHertz and noteUnits. Settings
 * therefore act on the notes after them, and they outlast the string because the state belongs to
 * the caller. The first fault ends the reading, but earlier tones and settings stay.
 */
#include "console/music_string.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// The semitones of octave 6, C to B, each rounded to a whole Hz; the other octaves halve them.
constexpr int kOctaveSixHertz[12] = {4186, 4435, 4699, 4978, 5274, 5588,
                                     5920, 6272, 6645, 7040, 7459, 7902};
// The semitone of each note letter A to G.
constexpr int kLetterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};
constexpr int kMaxOctave = 6;
constexpr int kMaxLength = 64;

// Reads a music string left to right, skipping blanks and tabs between any two characters.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The next character in upper case, or 0 at the end; does not consume it.
    char peek() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
        if (pos_ >= text_.size()) return 0;
        // toupper is undefined for negative values other than EOF, hence the cast to unsigned
        // char.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])));
    }
    char take() {
        const char c = peek();
        if (c != 0) ++pos_;
        return c;
    }
    bool takeIf(char wanted) {
        if (peek() != wanted) return false;
        ++pos_;
        return true;
    }
    // A run of digits, or nothing when none follows. Values past the range stop growing.
    std::optional<int> number() {
        if (!std::isdigit(static_cast<unsigned char>(peek()))) return std::nullopt;
        int value = 0;
        // peek skips blanks between digits too, so "1 6" reads as 16.
        while (std::isdigit(static_cast<unsigned char>(peek()))) {
            // The cap keeps a long run of digits from overflowing an int, and 100000 still lies
            // above every limit the commands check.
            value = std::min(value * 10 + (take() - '0'), 100000);
        }
        return value;
    }
    int dots() {
        int count = 0;
        while (takeIf('.')) ++count;
        return count;
    }
    std::size_t position() const { return pos_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Splits a note into sound and silence by the articulation. For 16 units, legato gives one tone of
// 16, normal gives 14 and a silence of 2, and shortNotes gives 12 and a silence of 4.
void queueNote(MusicReading& reading, const MusicState& state, int hertz, int units) {
    switch (state.articulation) {
    case Articulation::legato:
        reading.tones.push_back({hertz, units});
        return;
    case Articulation::normal:
        // A note of 1 unit would round down to 0, so it is held at 1; its silence then comes to 0
        // and is left out.
        reading.tones.push_back({hertz, std::max(1, units * 7 / 8)});
        if (units / 8 > 0) reading.tones.push_back({0, units / 8});
        return;
    case Articulation::shortNotes:
        reading.tones.push_back({hertz, std::max(1, units * 3 / 4)});
        if (units / 4 > 0) reading.tones.push_back({0, units / 4});
        return;
    }
}

// Reads one command; returns the fault, or the empty text.
std::string readCommand(Reader& in, MusicState& state, MusicReading& reading) {
    const char command = in.take();
    switch (command) {
    case 'M':
        switch (in.take()) {
        case 'F':
            state.mode = MusicMode::foreground;
            return {};
        case 'B':
            state.mode = MusicMode::background;
            return {};
        case 'N':
            state.articulation = Articulation::normal;
            return {};
        case 'L':
            state.articulation = Articulation::legato;
            return {};
        case 'S':
            state.articulation = Articulation::shortNotes;
            return {};
        default:
            return "M must be followed by F, B, N, L or S";
        }
    case 'O': {
        const std::optional<int> n = in.number();
        if (!n || *n > kMaxOctave) return "O needs an octave from 0 to 6";
        state.octave = *n;
        return {};
    }
    case 'L': {
        const std::optional<int> n = in.number();
        if (!n || *n < 1 || *n > kMaxLength) return "L needs a length from 1 to 64";
        state.defaultLength = *n;
        return {};
    }
    case 'P': {
        const std::optional<int> n = in.number();
        if (!n || *n > kMaxLength) return "P needs a length from 0 to 64";
        // The dots are taken even after a length of 0, which adds no silence; left behind, they
        // would be read as a command and refused.
        const int dots = in.dots();
        if (*n > 0) reading.tones.push_back({0, noteUnits(state.tempo, *n, dots)});
        return {};
    }
    default:
        break;
    }
    if (command < 'A' || command > 'G') return "not a command";
    // The semitone stays within 0 to 11, as noteHertz needs for its table: C flat would give -1
    // and B sharp 12, and both are refused below. A flat, for example, is 9 - 1 = 8.
    int semitone = kLetterSemitone[command - 'A'];
    if (in.takeIf('+') || in.takeIf('#')) {
        if (command == 'B' || command == 'E') return "B and E have no sharp";
        ++semitone;
    } else if (in.takeIf('-')) {
        if (command == 'C' || command == 'F') return "C and F have no flat";
        --semitone;
    }
    const std::optional<int> n = in.number();
    if (n && *n > kMaxLength) return "a note's length runs from 0 to 64";
    // No length and a length of 0 both mean the default set by L.
    const int length = n && *n > 0 ? *n : state.defaultLength;
    const int dots = in.dots();
    queueNote(reading, state, noteHertz(state.octave, semitone),
              noteUnits(state.tempo, length, dots));
    return {};
}

} // namespace

// The octave must not exceed 6, or the shift count would be negative; the O command refuses such
// values.
int noteHertz(int octave, int semitone) {
    // Halves round up: floor(x / 2^k + 1/2) in whole numbers.
    const int divisor = 1 << (kMaxOctave - octave);
    // Semitone 10 in octave 5 has divisor 2: (2 * 7459 + 2) / 4 = 3730, where 3729.5 was the exact
    // half.
    return (2 * kOctaveSixHertz[semitone] + divisor) / (2 * divisor);
}

// Tempo and length must not be 0. Each dot adds half of what was added before: tempo 120 and
// length 4 give 96000 / 480 = 200 units, one dot makes 300 and two make 350.
int noteUnits(int tempo, int length, int dots) {
    int units = 96000 / (tempo * length);
    for (int added = units; dots > 0; --dots) {
        added /= 2;
        units += added;
    }
    return units;
}

MusicReading readMusicString(std::string_view text, MusicState& state) {
    MusicReading reading;
    Reader in(text);
    while (in.peek() != 0) {
        // peek in the loop condition has already skipped the blanks, so this is the command's own
        // first character. The fault message counts it from 1, blanks included: in "C X" the X is
        // character 3.
        const std::size_t start = in.position();
        std::string fault = readCommand(in, state, reading);
        if (!fault.empty()) {
            reading.fault = "music string \"" + std::string(text) + "\", character " +
                            std::to_string(start + 1) + ": " + fault;
            break;
        }
    }
    return reading;
}
