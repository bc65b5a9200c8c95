#!/usr/bin/env bash
# The sweep's motion in the window on a virtual X display (Xvfb), at 640 x 400 and at
# 1280 x 800, shown, and shown with every core kept busy by a loop: over 6 s of the
# intro, each picture's time and the step of the sweep it shows (the window's present log, a
# bench build's VORTAN_PRESENT_LOG), against where the clock puts the sweep. The goal beside
# each figure: no picture more than a display frame's worth (24 steps) behind, no leap beyond
# that, no crawl. The log, not screenshots: a screenshot takes longer than a frame, asks the
# same X server for its time, and could not say when the picture it caught went up.
#   bash bench/window_motion_bench.sh build-bench/vortan
set -euo pipefail
binary=$(realpath "${1:-build/vortan}")
figures=$(realpath "$(dirname "$0")/window_motion.awk")
source "$(dirname "$0")/../tests/e2e/window_harness.bash"
cores=$(nproc)

load_pids=()
# As many busy loops as cores, each ending by itself should the script be stopped first.
start_load() {
    local i
    for ((i = 0; i < cores; i++)); do
        timeout 60 sh -c 'while :; do :; done' &
        load_pids+=($!)
    done
}
stop_load() {
    [ ${#load_pids[@]} -eq 0 ] && return
    kill "${load_pids[@]}" 2>/dev/null || true
    wait "${load_pids[@]}" 2>/dev/null || true
    load_pids=()
}

frames() { awk -v s="$1" 'BEGIN { printf "%.1f", s * 585 * 70 / 1000000 }'; }

for display in 1024x768:640x400 1400x1000:1280x800; do
    for machine in shown busy; do
        start_display "${display%%:*}"
        VORTAN_PRESENT_LOG=$work/present.log start_window "$binary" --window --mute
        [ "$machine" = busy ] && start_load
        sleep 6
        kill "$game_pid"
        wait "$game_pid" 2>/dev/null || true
        game_pid=
        stop_load
        kill "$xvfb_pid"
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
        read -r pictures drawn lag leap beyond crawl drawing \
            < <(awk -f "$figures" "$work/present.log" "$work/present.log")
        load="shown"
        [ "$machine" = busy ] && load="shown, $cores busy loops on $cores cores"
        echo "sweep in the window at ${display##*:}, $load:" \
            "$pictures pictures; behind the clock at most $drawn steps when drawn," \
            "$lag ($(frames "$lag") frames) on the display; leaps of at most $leap steps," \
            "$beyond ($(frames "$beyond") frames) beyond the time since the picture before;" \
            "crawls of at most $crawl pictures; the longest drawing $drawing ms" \
            "(goal: at most 24 steps behind, no leap beyond 24 steps, no crawl)"
    done
done
