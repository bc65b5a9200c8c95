# The sweep's motion as the window showed it, from its present log (VORTAN_PRESENT_LOG of a
# bench build): for each picture, how far the sweep it shows stands behind where the clock puts
# it, and how far it moved since the picture before beyond the clock's time between them.
#   awk -f bench/window_motion.awk LOG LOG
# (the log twice: the game's screens first, then the pictures). Prints one line, in steps of
# the sweep: pictures, the largest lag when a picture was drawn and when it was on the display,
# the largest leap, the largest leap beyond the time, the longest crawl (pictures in a row more
# than a frame's worth behind on the display), and the longest drawing in ms.
#
# Each pause of the intro is one text on the screen (the next credit comes with the next pause)
# and 2564 steps of 585 us: the upper row's lit pixels go 0 to 640 and back, twice. The game
# presents a screen once its steps are a display frame ahead of the clock, so the step before
# was not: the pause began before now + frame - (steps - 1) * step, for every screen; the
# earliest of these bounds is the pause's start. A screen's step is, of those that light as
# many pixels and are not before the last one, the nearest to a frame ahead of that start's
# clock.
BEGIN {
    stepMicros = 585
    frameMicros = 1000000 / 70
    pauseSteps = 2564
    frameSteps = frameMicros / stepMicros
    pauses = 0
}

function stepOf(lit, after, expected,    candidates, i, best, distance) {
    candidates[1] = lit
    candidates[2] = 1282 - lit
    candidates[3] = 1282 + lit
    candidates[4] = 2564 - lit
    best = -1
    for (i = 1; i <= 4; i++) {
        if (candidates[i] < after) continue
        distance = candidates[i] - expected
        if (distance < 0) distance = -distance
        if (best < 0 || distance < bestDistance) {
            best = candidates[i]
            bestDistance = distance
        }
    }
    return best < 0 ? after : best
}

# The clock's step at that time, counted from the first pause's start.
function clockStep(micros,    k, steps) {
    for (k = pauses; k > 1 && start[k] > micros; k--) {}
    steps = (micros - start[k]) / stepMicros
    if (steps > pauseSteps) steps = pauseSteps
    return (k - 1) * pauseSteps + steps
}

FNR == 1 { file++ }

file == 1 && $1 == "screen" {
    if (pauses == 0 || $4 != text) {
        pauses++
        text = $4
        step = 0
        start[pauses] = -1
    }
    expected = start[pauses] < 0 ? 0 : ($2 - start[pauses]) / stepMicros + frameSteps
    step = stepOf($5 + 0, step, expected)
    screenStep[$3] = (pauses - 1) * pauseSteps + step
    if (step >= 1 && step < pauseSteps) {
        bound = $2 + frameMicros - (step - 1) * stepMicros
        if (start[pauses] < 0 || bound < start[pauses]) start[pauses] = bound
    }
}

file == 2 && $1 == "picture" {
    if (!($4 in screenStep) || pauses == 0 || start[1] < 0 || $2 < start[1]) next
    shown = screenStep[$4]
    drawnLag = clockStep($2 + 0) - shown
    clock = clockStep($3 + 0)
    lag = clock - shown
    drawing = ($3 - $2) / 1000
    if (pictures == 0 || drawnLag > largestDrawnLag) largestDrawnLag = drawnLag
    if (pictures == 0 || lag > largestLag) largestLag = lag
    if (drawing > longestDrawing) longestDrawing = drawing
    if (pictures > 0) {
        leap = shown - previousShown
        beyond = leap - (clock - previousClock)
        if (leap > largestLeap) largestLeap = leap
        if (pictures == 1 || beyond > largestBeyond) largestBeyond = beyond
    }
    crawl = lag > frameSteps ? crawl + 1 : 0
    if (crawl > longestCrawl) longestCrawl = crawl
    previousShown = shown
    previousClock = clock
    pictures++
}

# Whole steps, with no "-0" for a picture a little ahead of the clock.
function whole(steps) {
    steps = sprintf("%.0f", steps)
    return steps == "-0" ? 0 : steps
}

END {
    printf "%d %s %s %s %s %d %.1f\n", pictures, whole(largestDrawnLag), whole(largestLag),
        whole(largestLeap), whole(largestBeyond), longestCrawl, longestDrawing
}
