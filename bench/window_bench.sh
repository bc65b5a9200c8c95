#!/usr/bin/env bash
# Figures of the window edition on a virtual X display (Xvfb):
#   - processor time used during 3 s of the intro's line sweep,
#   - time from the examination's last key to the window showing the complete menu,
#   - processor time used while it waits 5 s at the main menu.
#   bash bench/window_bench.sh build/vortan
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/window_harness.bash"
golden=$(realpath "$(dirname "$0")/../tests/golden/frames/main_menu.png")
ticks=$(getconf CLK_TCK)
now_ms() { date +%s%3N; }

start_display
start_window "${1:-build/vortan}" --window --mute
cpu() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
seconds() { awk -v t="$1" -v hz="$ticks" 'BEGIN { printf "%.2f", t / hz }'; }

sleep 0.3
before=$(cpu)
sleep 3
after=$(cpu)
echo "processor time of the window during 3 s of the intro's sweep: $(seconds $((after - before))) s"

xdotool key Escape Return
xdotool type Varius
xdotool key Return
xdotool type Gaius
xdotool key Return
sleep 3 # the examination's last page plays its closing tunes before it reads the key
start=$(now_ms)
xdotool key x
wait_until shows_frame "$golden" || fail "the menu did not appear"
echo "last examination key to the window showing the complete menu: $(($(now_ms) - start)) ms" \
    "(screenshots taken every 20 ms or so)"

sleep 0.5
before=$(cpu)
sleep 5
after=$(cpu)
echo "processor time of the window while waiting 5 s at the menu: $(seconds $((after - before))) s"
