#!/usr/bin/env bash
# The PC colours on a real terminal: blue career screens under a grey title bar with blue
# letters, and grey on black under a reverse bar when NO_COLOR asks for a monochrome display;
# light blue as a bright colour where the terminal has 16 colours and as bold where it has 8.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0
esc=$'\e'

coloured_row() { tmux -L "$e2e_socket" capture-pane -e -p -t game | sed -n "${1}p"; }

check_menu_colours() { # title foreground and background, screen background (ANSI numbers)
    reach_main_menu
    local title
    title=$(coloured_row 1) # the terminal may set the two colours in either order
    [[ "$title" == *"${esc}[3${1}m"* && "$title" == *"${esc}[4${2}m"* ]] ||
        fail "title bar: $(cat -v <<<"$title")"
    local rows # the first rows under the bar, where the menu begins
    rows=$(tmux -L "$e2e_socket" capture-pane -e -p -t game | sed -n 2,7p)
    [[ "$rows" == *"${esc}[4${3}m"* ]] || fail "screen: $(cat -v <<<"$rows")"
    send f
    wait_for "VORTANem reapse finire ?"
    send i
    [ "$(wait_for_exit)" = 0 ] || fail "exit status"
}

restart() {
    tmux -L "$e2e_socket" kill-server 2>/dev/null || true
    rm -f "$e2e_dir/status" "$e2e_dir/stty-after"
}

check_light_blue() { # TERM, then what light blue (PC 9) must be on it
    restart
    E2E_TERM=$1 start_game "$binary"
    wait_for "grex operis VORTAN"
    send Escape
    wait_for "priusquam incipias vortanatem petere," # the examination: 9 on 0
    local page
    page=$(tmux -L "$e2e_socket" capture-pane -e -p -t game)
    [[ "$page" == *"$2"* ]] || fail "TERM=$1, light blue: $(cat -v <<<"$page" | head -n 12)"
    if [ "$1" = xterm ]; then
        [[ "$page" != *"${esc}[9"[0-7]m* ]] || fail "TERM=xterm has no bright colours"
    fi
}

binary=$1
check_light_blue screen-256color "${esc}[94m"
check_light_blue xterm "${esc}[1m${esc}[34m"

# the career screens on a terminal of 8 colours and one of 256
restart
E2E_TERM=xterm start_game "$binary"
check_menu_colours 4 7 4
restart
start_game "$binary"
check_menu_colours 4 7 4 # PC blue is ANSI 4, PC light grey ANSI 7

# a terminal without colours counts as a monochrome display: a reverse bar over plain text
restart
E2E_TERM=vt100 start_game "$binary"
reach_main_menu
[[ "$(coloured_row 1)" == *"${esc}[7m"* ]] || fail "vt100 title bar: $(coloured_row 1 | cat -v)"
menu=$(tmux -L "$e2e_socket" capture-pane -e -p -t game | sed -n 2,16p)
[[ "$menu" != *"${esc}[7m"* ]] || fail "vt100 menu in reverse: $(cat -v <<<"$menu")"
send f
wait_for "VORTANem reapse finire ?"
send i
[ "$(wait_for_exit)" = 0 ] || fail "exit status"

# monochrome: asked for by NO_COLOR and by --mono
restart
E2E_ENV=NO_COLOR=1 start_game "$binary"
check_menu_colours 0 7 0
restart
start_game "$binary" --mono
check_menu_colours 0 7 0
echo "colours: ok"
