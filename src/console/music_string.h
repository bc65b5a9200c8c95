#pragma once
// The music notation of the game's tunes and the state that carries over from tune to tune.

#include <string>
#include <string_view>
#include <vector>

#include "console/tone_queue.h"

enum class Articulation { normal, legato, shortNotes };
enum class MusicMode { foreground, background };

// Set once when the program starts; every tune begins where the previous one left it.
struct MusicState {
    int octave = 4;        // 0-6
    int defaultLength = 4; // 1 whole note, 4 quarter note, up to 64
    int tempo = 120;       // quarter notes per minute, 32-255; no tune changes it
    Articulation articulation = Articulation::normal;
    MusicMode mode = MusicMode::foreground;
    bool operator==(const MusicState&) const = default;
};

// What one music string asks for: its entries in order, and where it broke the notation
// (empty when it did not). The state changes up to the fault.
struct MusicReading {
    std::vector<Tone> tones;
    std::string fault;
};

MusicReading readMusicString(std::string_view text, MusicState& state);

// The frequency of a note: semitone 0 (C) to 11 (B) of an octave 0-6.
int noteHertz(int octave, int semitone);
// Units of 2.5 ms for a note or pause of length n (1 whole note) with the given dots.
int noteUnits(int tempo, int length, int dots);
