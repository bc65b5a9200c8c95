#!/usr/bin/env bash
# The PC colours on a real terminal: blue career screens under a grey title bar with blue
# letters, and grey on black under a reverse bar when NO_COLOR asks for a monochrome display.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0
esc=$'\e'

coloured_row() { tmux -L "$e2e_socket" capture-pane -e -p -t game | sed -n "${1}p"; }

check_menu_colours() { # title foreground and background, screen background (ANSI numbers)
    reach_main_menu
    [[ "$(coloured_row 1)" == *"${esc}[3${1}m${esc}[4${2}m"* ]] || fail "title bar: $(coloured_row 1 | cat -v)"
    [[ "$(coloured_row 2)" == *"${esc}[4${3}m"* ]] || fail "screen: $(coloured_row 2 | cat -v)"
    send f
    wait_for "VORTANem reapse finire ?"
    send i
    [ "$(wait_for_exit)" = 0 ] || fail "exit status"
}

start_game "$1"
check_menu_colours 4 7 4 # PC blue is ANSI 4, PC light grey ANSI 7

tmux -L "$e2e_socket" kill-server
rm -f "$e2e_dir/status" "$e2e_dir/stty-after"
E2E_ENV=NO_COLOR=1 start_game "$1"
check_menu_colours 0 7 0
echo "colours: ok"
