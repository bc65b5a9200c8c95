/*
 * Turns a monotonic time into shown and hidden halves by integer division, so no state is kept and
 * equal times give equal phases. The visible variants first ask what the screen shows, then leave
 * out turns that could not be seen on it.
 */
#include "picture/blink_clock.h"

#include <algorithm>

BlinkPhase blinkPhaseAt(std::int64_t micros) {
    return {(micros / kCellBlinkHalfMicros) % 2 == 0, (micros / kCursorBlinkHalfMicros) % 2 == 0};
}

bool showsBlinkingCells(const Screen& screen) {
    return !screen.pixels.graphicsMode && std::any_of(screen.cells.begin(), screen.cells.end(),
                                                      [](const Cell& cell) { return cell.blink; });
}

bool showsCursor(const Screen& screen) {
    return !screen.pixels.graphicsMode && screen.cursorVisible;
}

std::int64_t nextBlinkTurn(std::int64_t halfMicros, std::int64_t micros) {
    // Strictly later than micros, even exactly on a turn: with a half of 114285, both 114285 and
    // 200000 give 228570, so a waiting caller moves on.
    return micros + halfMicros - micros % halfMicros;
}

BlinkPhase visibleBlinkPhase(const Screen& screen, std::int64_t micros) {
    const BlinkPhase phase = blinkPhaseAt(micros);
    return {phase.cellsShown || !showsBlinkingCells(screen),
            phase.cursorShown || !showsCursor(screen)};
}

std::int64_t nextVisibleBlinkTurn(const Screen& screen, std::int64_t micros) {
    std::int64_t next = -1;
    const auto consider = [&](std::int64_t half) {
        const std::int64_t turn = nextBlinkTurn(half, micros);
        next = next < 0 ? turn : std::min(next, turn);
    };
    if (showsBlinkingCells(screen)) consider(kCellBlinkHalfMicros);
    if (showsCursor(screen)) consider(kCursorBlinkHalfMicros);
    return next;
}
