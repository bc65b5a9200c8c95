#pragma once
// The game's one-voice sound: tunes, tones and the bell.

struct Console;

// The state of the sound for the whole run.
struct Sound {};

// Waits until nothing is sounding or queued, then rings the bell once.
void beep(Console& console, Sound& sound);
