/*
 * Decides from the pacer's state and the screen's visible blink whether to draw and when to wake;
 * frameDrawn must follow each picture, or the same change stays due.
 */
#include "picture/frame_pacer.h"

#include <algorithm>

bool frameDue(const FramePacer& pacer, const Screen& shown, std::int64_t micros) {
    // While a change is pending, a turned blink is not looked at, so it too waits for the frame's
    // end.
    if (pacer.changed) return micros >= pacer.lastDrawMicros + pacer.frameMicros;
    return visibleBlinkPhase(shown, micros) != pacer.drawnPhase;
}

bool frameDueInWait(const FramePacer& pacer, const Screen& shown, std::int64_t micros,
                    std::int64_t deadlineMicros) {
    if (deadlineMicros >= 0 && micros >= deadlineMicros) return false;
    return frameDue(pacer, shown, micros);
}

std::int64_t nextFrameDue(const FramePacer& pacer, const Screen& shown, std::int64_t micros) {
    if (pacer.changed) return std::max(micros, pacer.lastDrawMicros + pacer.frameMicros);
    return nextVisibleBlinkTurn(shown, micros);
}

void frameDrawn(FramePacer& pacer, BlinkPhase phase, std::int64_t micros) {
    pacer.changed = false;
    pacer.lastDrawMicros = micros;
    pacer.drawnPhase = phase;
}
