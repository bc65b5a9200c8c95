#!/usr/bin/env bash
# The first main menu on a real terminal, then quitting: the farewell line stays at the top,
# the exit status is 0 and the terminal's settings are as they were.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
# ncurses keeps some memory until the process ends; leaks are checked by the unit tests.
export ASAN_OPTIONS=detect_leaks=0

start_game "$1"
reach_main_menu
[[ "$(row 5)" == "          electio"* ]] || fail "row 5: $(row 5)"
[[ "$(row 1)" == *"*** VORTAN ***"* ]] || fail "no title bar"
# keys the menu does not know do nothing, and in raw mode the terminal's control keys are
# keys as well: Ctrl+S and Ctrl+\ neither stop the output nor quit the game
send F C-s 'C-\'
send 8
wait_for "aetas:  16.25"
send f
wait_for "VORTANem reapse finire ?"
send I
send i
status=$(wait_for_exit)
[ "$status" = 0 ] || fail "exit status $status"
[ "$(row 1)" = "VORTANem finisti...   Ave !" ] || fail "row 1 after the end: '$(row 1)'"
cmp -s "$e2e_dir/stty-before" "$e2e_dir/stty-after" || fail "terminal settings changed"
[ ! -s "$e2e_dir/stderr" ] || fail "stderr: $(cat "$e2e_dir/stderr")"
echo "menu and quit: ok"
