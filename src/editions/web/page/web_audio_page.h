#pragma once
// The page's side of the tone generator: the voice on Web Audio's audio thread reports to the
// generator through it, and the generator wakes and rests Web Audio, reads its clock and hands
// the voice its tones through the page.

#include "editions/web/web_tone_output.h"

// The voice's level: the wave's amplitude on Web Audio's scale of -1 to 1.
inline constexpr double kPageVoiceLevel = kSquareAmplitude / 32768.0;

WebAudioControl pageAudioControl();
// The generator that Web Audio's reports go to; null before there is one.
void attachToPage(WebToneOutput* generator);
WebToneOutput* pageToneOutput();
