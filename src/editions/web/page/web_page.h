#pragma once
// The page's side of the device: the canvas, the browser's waits and clock, and the keys of
// its keyboard events.

#include "editions/web/web_device.h"

WebPage browserPage();
// The device that the page's keyboard events feed (null before there is one); it takes the
// cells the player chose on the page.
void attachToPage(WebDevice* device);
WebDevice* pageDevice();
