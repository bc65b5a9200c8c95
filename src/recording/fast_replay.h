#pragma once
// A recording played back at full speed on the virtual clock, with no device at all: what
// the game ended with, for the program's --replay --fast and for the tests.

#include <optional>
#include <string>

#include "career/career_state.h"
#include "devices/transcript_device.h"
#include "recording/recording_format.h"

struct ReplayOutcome {
    int status = 0;                        // what the game ended with
    std::optional<std::string> divergence; // none when it ended as recorded
    std::string screen;                    // the final screen's text, 25 lines
    CareerState career;
};

// With a transcript to write, its entries are those the run made as it was played.
ReplayOutcome replayFast(const Recording& recording, const TranscriptWrite& transcript = {});

// The career's figures, a line each, for the end of a fast replay.
std::string careerFigures(const CareerState& career);
