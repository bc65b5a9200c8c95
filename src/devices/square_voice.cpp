/*
 * Renders one block and tells what it held from the voice's state before and after.
 */
#include "devices/square_voice.h"

VoiceBlock renderBlock(SquareVoice& voice, std::int16_t* out, int frames) {
    // Read before render changes it. Between two entries nothing sounds, but runFrames stays above
    // zero, so the next entry continues the run.
    const bool inRun = voice.wave.sounding() || voice.wave.runFrames() > 0;
    const bool entryWaits = voice.queue.unfinished() > 0;
    const std::uint64_t begunBefore = voice.wave.entriesBegun();
    VoiceBlock held;
    held.busy = voice.wave.render(voice.queue, out, frames);
    held.runBegan = !inRun && entryWaits;
    held.entriesBegun = voice.wave.entriesBegun() - begunBefore;
    return held;
}
