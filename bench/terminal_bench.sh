#!/usr/bin/env bash
# Figures of the real binary in a tmux terminal of 80 x 25:
#   - processor time used while it waits 5 s at the main menu,
#   - time from start to the first complete screen (Escape at once skips the intro), and
#     from the examination's last key to the complete first menu,
#   - bytes written to the terminal when "8" redraws the menu,
#   - the resident set at the main menu, muted and with sound (ALSA's file device, writing to
#     /dev/null, stands in for a sound card this machine may not have, and so does SDL's disk
#     driver where ALSA has no device), and that of a C++ program that only starts ncursesw
#     on the shared C++ runtime.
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

resident_at_menu() { # what stands after the figure (the goal), what the run is, then the game's flags
    local after=$1 what=$2
    shift 2
    start_game "$binary" "$@"
    reach_main_menu
    sleep 1
    awk -v what="$what" -v after="$after" '/^VmRSS:/ {
        printf "resident set at the main menu, terminal, %s: %.1f MB%s\n", what, $2 / 1024, after
    }' "/proc/$(game_pid)/status"
}
resident_at_menu ", goal at most 4 MB" --mute --mute
# The player's asoundrc makes ALSA's default device a file device on a null one. It takes the
# periods as fast as they come rather than at a card's pace, which costs processor time but
# no memory.
alsa_home="$e2e_dir/alsa-home"
mkdir -p "$alsa_home"
echo 'pcm.!default { type file; slave.pcm "null"; file "/dev/null"; format "raw" }' \
    >"$alsa_home/.asoundrc"
E2E_ENV="HOME=$alsa_home" resident_at_menu ", goal at most 8 MB" "with sound (ALSA's file device)"
# Where ALSA has no device the sound goes through the SDL module, as in the window.
E2E_ENV="SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null ALSA_CONFIG_PATH=/dev/null" \
    resident_at_menu " (SDL and its libraries, as in the window)" \
    "with sound through SDL's disk driver where ALSA has no device"
# Beside the muted figure: a C++ program that only starts ncursesw and waits for a key, on the
# shared C++ runtime, which the game links statically.
baseline="$(dirname "$binary")/ncurses_baseline"
if [ -x "$baseline" ]; then
    start_game "$baseline"
    wait_for "preme RETURNum !"
    sleep 1
    awk '/^VmRSS:/ {
        printf "resident set of a C++ program that only starts ncursesw and waits: %.1f MB (on the shared libstdc++, which the game links statically)\n", $2 / 1024
    }' "/proc/$(game_pid)/status"
fi
