#!/usr/bin/env bash
# Processor time of the intro's line sweep, 5 s of it, with the goal beside each figure:
#   - in a tmux terminal of 80 x 25,
#   - in the window on a virtual X display, at 640 x 400 and at 1280 x 800,
#   - in the window while it is minimised (nothing is drawn that nobody sees).
#   bash bench/sweep_bench.sh build/vortan
set -euo pipefail
binary=$(realpath "${1:-build/vortan}")
ticks=$(getconf CLK_TCK)
seconds() { awk -v t="$1" -v hz="$ticks" 'BEGIN { printf "%.2f", t / hz }'; }
cpu_of() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The processor time the process uses over 5 s of the sweep, 0.3 s after its start.
sweep_ticks() {
    sleep 0.3
    local before
    before=$(cpu_of "$1")
    sleep 5
    echo $(($(cpu_of "$1") - before))
}

session=vortan-sweep-$$
tmux -L "$session" new-session -d -x 80 -y 25 "$binary --mute"
pid=$(tmux -L "$session" list-panes -F '#{pane_pid}')
echo "intro sweep over 5 s, terminal: $(seconds "$(sweep_ticks "$pid")") s (goal: at most 0.10 s)"
tmux -L "$session" kill-server

source "$(dirname "$0")/../tests/e2e/window_harness.bash"
for display in 1024x768:640x400 1400x1000:1280x800; do
    start_display "${display%%:*}"
    start_window "$binary" --window --mute
    echo "intro sweep over 5 s, window at ${display##*:}: $(seconds "$(sweep_ticks "$game_pid")") s" \
        "(goal: at most 0.25 s)"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done

start_display 1024x768
start_window_manager
start_window "$binary" --window --mute
xdotool windowminimize --sync "$window"
echo "intro sweep over 5 s, window minimised: $(seconds "$(sweep_ticks "$game_pid")") s (goal: 0.00 s)"
