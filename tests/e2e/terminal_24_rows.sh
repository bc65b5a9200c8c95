#!/usr/bin/env bash
# A terminal of 80 x 24 shows rows 1 to 24 and plays; one row less gets the message, and
# the game comes back when the row does.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0

E2E_ROWS=24 start_game "$1"
reach_main_menu
[[ "$(row 1)" == *"*** VORTAN ***"* ]] || fail "no title bar in 24 rows"
[[ "$(row 5)" == "          electio"* ]] || fail "row 5: $(row 5)"
send 8
wait_for "aetas:  16.25"
tmux -L "$e2e_socket" resize-window -t game -x 80 -y 23
wait_for "at least 80 x 24"
tmux -L "$e2e_socket" resize-window -t game -x 80 -y 24
wait_for "aetas:  16.25"
[[ "$(row 5)" == "          electio"* ]] || fail "menu not redrawn in 24 rows: $(row 5)"
send f i
[ "$(wait_for_exit)" = 0 ] || fail "quitting did not end the game"
[ "$(row 1)" = "VORTANem finisti...   Ave !" ] || fail "row 1 after the end: '$(row 1)'"
echo "terminal of 24 rows: ok"
