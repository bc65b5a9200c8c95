#pragma once
// The game's one-voice sound: tunes in the music notation, tones, the siren and the bell.

#include <optional>
#include <string_view>

#include "console/music_string.h"
#include "console/tone_output_clock.h"

struct Console;

// The state of the sound for the whole run.
struct Sound {
    MusicState music;
    // The generator the program opened (the sound card, or a silent one); without one the
    // tones run on the console device's clock.
    ToneOutput* output = nullptr;
    std::optional<ClockToneOutput> onDeviceClock;
};

// Waits until nothing is sounding or queued, then rings the bell once.
void beep(Console& console, Sound& sound);
// Plays a tune in the music notation (foreground: returns when its last note has begun).
void playMusic(Console& console, Sound& sound, std::string_view tune);
// A tone of the given frequency for the given number of clock ticks of 1/18.2 s.
void playTone(Console& console, Sound& sound, int hertz, float ticks);
// The falling siren: startHz, startHz - 10, ... down to endHz, each for k / f ticks.
void sirenSweep(Console& console, Sound& sound, int startHz, int endHz, int k);
// Waits the given seconds or until a key is typed meanwhile; the key stays to be read.
void sleepOrKey(Console& console, Sound& sound, float seconds);

// The generator in use: the one the program opened, else the console device's clock.
ToneOutput& toneOutput(Console& console, Sound& sound);
// Every entry that sounded on the device's clock, with its start; empty with a generator.
const std::vector<SoundedTone>& soundedTones(const Sound& sound);

// The game's tunes.
namespace tune {
inline constexpr std::string_view kExamA = "mbl13o2ag+l3al11p8gfedl3c+d";
inline constexpr std::string_view kExamB = "mbp6o1l13ag+l3al4p8efd-.d.";
inline constexpr std::string_view kGames =
    "mfmno3l4gl8a.l16gl4eel8e.l16dl8e.l16fl4mleemnfl8d.l16gmll4eemnco2l8ao3l8do2l4g";
inline constexpr std::string_view kApplause = "mfo3l4d.o2l8abap8l4o3d.o2l8abap16";
inline constexpr std::string_view kElected = "o3l4d.o2l8abap8l4o3d.o2l8abap16";
inline constexpr std::string_view kDeathA = "o3l4el8eel4e.l8ed.l16emll2e.l4d";
inline constexpr std::string_view kDeathB = "mfmnp4l8del4f.l8fe.l16dmll4fmnee";
inline constexpr std::string_view kVictoryA = "o3l4bbo4cddco3baggabb.l8al2a";
inline constexpr std::string_view kVictoryB = "o3l4bbo4cddco3baggaba.l8gl2g";
} // namespace tune
