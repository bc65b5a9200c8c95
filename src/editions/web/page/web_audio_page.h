#pragma once
// The page's side of the tone generator: Web Audio's callbacks reach the generator through
// it, and the generator wakes and rests Web Audio through the page.

#include "editions/web/web_tone_output.h"

WebAudioControl pageAudioControl();
// The generator that Web Audio's callbacks feed from; null before there is one.
void attachToPage(WebToneOutput* generator);
WebToneOutput* pageToneOutput();
