#!/usr/bin/env bash
# Figures of the real binary in a tmux terminal of 80 x 25:
#   - processor time used while it waits 5 s at the main menu,
#   - time from start to the first complete screen (Escape at once skips the intro), and
#     from the examination's last key to the complete first menu,
#   - bytes written to the terminal when "8" redraws the menu,
#   - the resident set at the main menu, muted and with sound (SDL's disk driver, writing to
#     /dev/null, stands in for a sound card this machine may not have), and that of a C++
#     program that only starts ncursesw, the floor under the muted figure.
#   bash bench/terminal_bench.sh build/vortan
set -euo pipefail
binary=$(realpath "${1:-build/vortan}")
source "$(dirname "$0")/../tests/e2e/harness.bash"
output="$e2e_dir/output"
export E2E_POLL=0.002 # the figures are as fine as the screen is looked at

ticks=$(getconf CLK_TCK)
now_ms() { date +%s%3N; }

start=$(now_ms)
E2E_TERMINAL_LOG="$output" start_game "$binary"
send Escape
wait_for "literatura/philosophia"
echo "start to the first complete screen: $(($(now_ms) - start)) ms (polled every 2 ms)"
answer_family_name
answer_first_name
start=$(now_ms)
send x
wait_for "aetas:  16"
echo "last examination key to the complete first menu: $(($(now_ms) - start)) ms"

pid=$(game_pid)
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(cpu)
sleep 5
after=$(cpu)
awk -v t=$((after - before)) -v hz="$ticks" \
    'BEGIN { printf "processor time while waiting 5 s at the menu: %.2f s\n", t / hz }'

sleep 0.2
bytes_before=$(stat -c %s "$output" 2>/dev/null || echo 0)
send 8
wait_for "aetas:  16.25"
sleep 0.3
bytes_after=$(stat -c %s "$output")
echo "bytes written to redraw the menu after \"8\": $((bytes_after - bytes_before))"
echo "bytes written from the start to the first menu: $bytes_before"

resident_at_menu() { # the goal in MB, what the run is, then the game's flags
    local goal=$1 what=$2
    shift 2
    start_game "$binary" "$@"
    reach_main_menu
    sleep 1
    awk -v what="$what" -v goal="$goal" '/^VmRSS:/ {
        printf "resident set at the main menu, terminal, %s: %.1f MB, goal at most %d MB\n", what, $2 / 1024, goal
    }' "/proc/$(game_pid)/status"
}
resident_at_menu 4 --mute --mute
E2E_ENV="SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null" \
    resident_at_menu 8 "with sound (SDL's disk driver)"
# The floor under the muted figure: a C++ program that only starts ncursesw and waits for a
# key maps the same C and C++ libraries.
baseline="$(dirname "$binary")/ncurses_baseline"
if [ -x "$baseline" ]; then
    start_game "$baseline"
    wait_for "preme RETURNum !"
    sleep 1
    awk '/^VmRSS:/ {
        printf "resident set of a C++ program that only starts ncursesw and waits: %.1f MB (the floor under the muted game)\n", $2 / 1024
    }' "/proc/$(game_pid)/status"
fi
