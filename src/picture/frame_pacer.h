#pragma once
// When a pixel edition draws: a changed screen at most once a display frame, however often
// the model changes (the intro's sweep changes it every 585 us), its last picture always; a
// turned blink at once; nothing else. The window and the page each ask it whether to draw
// now and when to wake for the next picture.

#include <cstdint>
#include <limits>

#include "console/screen.h"
#include "picture/blink_clock.h"

struct FramePacer {
    std::int64_t frameMicros; // the edition's display frame
    bool changed = true;      // the screen changed since the last picture
    std::int64_t lastDrawMicros = std::numeric_limits<std::int64_t>::min() / 2; // none yet
    BlinkPhase drawnPhase{};
};

// A picture is due: the screen changed a frame or more after the last one, or a blink it
// shows turned.
bool frameDue(const FramePacer& pacer, const Screen& shown, std::int64_t micros);
// The same in a wait of the game: nothing once the wait's deadline (negative: none) has
// passed. A wait that is over (a look at the keys between steps, a wake-up that came late)
// finds the game behind its clock; it steps on at once and presents where the clock has got
// to, and that is the picture to draw: the screen it left would show the past and hold the
// present one back by a frame.
bool frameDueInWait(const FramePacer& pacer, const Screen& shown, std::int64_t micros,
                    std::int64_t deadlineMicros);
// When the next picture falls due; -1 when nothing on the screen changes by itself.
std::int64_t nextFrameDue(const FramePacer& pacer, const Screen& shown, std::int64_t micros);
// The picture of this phase was drawn at that time.
void frameDrawn(FramePacer& pacer, BlinkPhase phase, std::int64_t micros);
