#!/usr/bin/env bash
# The terminal around the game: too small a window, resizing back, and SIGTERM, SIGHUP and a
# fatal signal restoring the terminal's settings.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0

start_game "$1"
reach_main_menu
tmux -L "$e2e_socket" resize-window -t game -x 70 -y 20
wait_for "at least 80 x 24"
screen_text | grep -q "electio" && fail "the menu is drawn into a window too small for it"
tmux -L "$e2e_socket" resize-window -t game -x 80 -y 25
wait_for "aetas:  16"
[[ "$(row 5)" == "          electio"* ]] || fail "menu not redrawn: $(row 5)"

kill -TERM "$(game_pid)"
status=$(wait_for_exit)
[ "$status" = 143 ] || fail "SIGTERM gave status $status"
cmp -s "$e2e_dir/stty-before" "$e2e_dir/stty-after" || fail "terminal settings not restored"

# a hang-up and a crash during the intro: the signal ends the game and the terminal is as before
for signal in HUP:129 SEGV:139; do
    tmux -L "$e2e_socket" kill-server 2>/dev/null || true
    rm -f "$e2e_dir/status" "$e2e_dir/stty-after"
    start_game "$1"
    wait_for "grex operis VORTAN"
    kill -"${signal%:*}" "$(game_pid)"
    status=$(wait_for_exit)
    [ "$status" = "${signal#*:}" ] || fail "SIG${signal%:*} gave status $status"
    cmp -s "$e2e_dir/stty-before" "$e2e_dir/stty-after" ||
        fail "terminal settings not restored after SIG${signal%:*}"
done
echo "terminal recovery: ok"
