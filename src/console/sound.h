#pragma once
// The game's one-voice sound: tunes in the music notation, tones, the siren and the bell.

#include <string_view>

#include "console/music_string.h"
#include "console/tone_output.h"

struct Console;

// The state of the sound for the whole run.
struct Sound {
    explicit Sound(ToneOutput& generator) : output(generator) {}

    // The generator the program opened: the sound card, a silent one, or a headless one.
    ToneOutput& output;
    MusicState music;
    // The entries queued last are a bell's: while they sound, the bell is still ringing.
    bool bellQueuedLast = false;
};

// Waits until nothing is sounding or queued, then rings the bell once.
void beep(Console& console, Sound& sound);
// The bell for a refused key: rings as beep does, unless the bell is still sounding (for the
// key before, say), which then answers this key too. So keys typed or pasted faster than a
// bell lasts never wait for one bell after another.
void beepUnlessRinging(Console& console, Sound& sound);
// Waits while a bell is still ringing, so that a program that ends right after one (its
// answer typed ahead) does not cut it off; a tune still playing is left to end with it.
void letBellRingOut(Console& console, Sound& sound);
// Plays a tune in the music notation (foreground: returns when its last note has begun).
void playMusic(Console& console, Sound& sound, std::string_view tune);
// A tone of the given frequency for the given number of clock ticks of 1/18.2 s.
void playTone(Console& console, Sound& sound, int hertz, float ticks);
// A falling siren: startHz, startHz - 10, ... down to endHz, each tone for k / f ticks.
struct Siren {
    int startHz;
    int endHz;
    int k;
};
// The siren of a jeered show and a lost election: 146 tones in about 3.6 s.
inline constexpr Siren kFailureSiren{2000, 550, 500};
void sirenSweep(Console& console, Sound& sound, Siren siren);
// Waits the given seconds or until a key is typed meanwhile; the key stays to be read.
void sleepOrKey(Console& console, float seconds);
