#!/usr/bin/env bash
# The game among other terminal programs: a standard output that is not a terminal is
# refused; Ctrl+Z at a menu suspends it (the terminal as it was while stopped, the whole
# screen drawn again on return) while inside a line entry it is a character of the line;
# the Linux console, which has no Braille glyphs, gets the intro's lines in blocks.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0

E2E_STDOUT="$e2e_dir/out.txt" start_game "$1"
[ "$(wait_for_exit)" = 2 ] || fail "a redirected standard output did not give status 2"
[ "$(wc -l <"$e2e_dir/stderr")" = 1 ] || fail "not one error line: $(cat "$e2e_dir/stderr")"
grep -q "standard output is not a terminal" "$e2e_dir/stderr" || fail "$(cat "$e2e_dir/stderr")"
[ ! -s "$e2e_dir/out.txt" ] || fail "the game wrote into the redirected output"

pane_flags() { tmux -L "$e2e_socket" display -p -t game '#{alternate_on} #{cursor_flag}'; }

E2E_JOB_CONTROL=1 start_game "$1"
skip_intro
send Enter
wait_for "quod nomen gentile tibi est ?"
send -l Va
send C-z
wait_for "? Va→" # code 26 in the line, shown as its glyph
[ ! -e "$e2e_dir/stty-stopped" ] || fail "Ctrl+Z in a line entry stopped the game"
send BSpace rius Enter
wait_for "Quid est praenomen tuum ?"
answer_first_name
send x
wait_for "aetas:  16"
[ "$(pane_flags)" = "1 0" ] || fail "before Ctrl+Z: alternate screen and cursor $(pane_flags)"
# stopped by Ctrl+Z, and in another run by a SIGTSTP from elsewhere (the wrapper's shell
# brings a job back once only): the terminal as before while stopped, all drawn on return
stopped_and_back() { # what stopped it
    for ((i = 0; i < 200; i++)); do [ -e "$e2e_dir/stty-stopped" ] && break; sleep 0.1; done
    [ -e "$e2e_dir/stty-stopped" ] || fail "$1 at the menu did not stop the game"
    cmp -s "$e2e_dir/stty-before" "$e2e_dir/stty-stopped" ||
        fail "$1: terminal not restored while stopped"
    [ "$(pane_flags)" = "0 1" ] || fail "$1: alternate screen and cursor $(pane_flags) while stopped"
    continue_game
    wait_for "aetas:  16"
    [[ "$(row 5)" == "          electio"* ]] || fail "$1: menu not redrawn on return: $(row 5)"
    [[ "$(row 1)" == *"*** VORTAN ***"* ]] || fail "$1: no title bar on return"
    send 8
    wait_for "aetas:  16.25"
    send f i
    status=$(wait_for_exit)
    [ "$status" = 0 ] || fail "$1: quitting after the return gave status $status"
    cmp -s "$e2e_dir/stty-before" "$e2e_dir/stty-after" || fail "$1: terminal settings changed"
}
send C-z
stopped_and_back Ctrl+Z

E2E_JOB_CONTROL=1 start_game "$1"
reach_main_menu
kill -TSTP "$(game_pid)"
stopped_and_back SIGTSTP

E2E_TERM=linux start_game "$1"
for ((i = 0; i < 200; i++)); do screen_text | grep -q '[▀▄]' && break; sleep 0.1; done
screen_text | grep -q '[▀▄]' || fail "no block of the intro's lines on TERM=linux"
! screen_text | LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' || fail "Braille on TERM=linux"
echo "unix manners: ok"
