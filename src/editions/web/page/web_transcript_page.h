#pragma once
// The page's transcript: the same entries the native editions append to --transcript's file,
// kept in memory for the page's download ("acta depromere", page_transcript.js).

#include "console/device.h"

// The device the game is given: the page's own, wrapped to keep the transcript. Made once;
// it lives as long as the page.
Device& transcribedPageDevice(Device& page);
