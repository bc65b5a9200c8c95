#!/usr/bin/env bash
# The opening on a real terminal: the intro's sweep shows as blue Braille dots, Escape skips
# to the examination, and the family name Varius passes it straight into the career.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0
esc=$'\e'

coloured_screen() { tmux -L "$e2e_socket" capture-pane -e -p -t game; }

start_game "$1"
wait_for "grex operis VORTAN"
# After each pause the lower line stands on row 19 (pixel row 150: the bottom dots).
wait_for "⣀⣀⣀⣀⣀⣀⣀⣀"
# tmux writes a colour only where it changes: blue (ANSI 4) is the first and only one.
colours=$(coloured_screen | grep -o "${esc}\[[0-9;]*m" | sort -u | tr -d '\n' | cat -v)
[ "$colours" = "^[[34m^[[40m" ] || fail "the intro is not blue on black: $colours"
skip_intro
[[ "$(screen_text)" != *"⣀"* ]] || fail "the sweep was not cleared"
answer_family_name
answer_first_name
send x
wait_for "aetas:  16"
line5=$(row 5)
[ "${line5:49:13}" = "Gaius Varius" ] || fail "row 5: '$line5'"
line7=$(row 7)
[ "${line7:49:10}" = "aetas:  16" ] || fail "row 7: '$line7'"
send f
wait_for "VORTANem reapse finire ?"
send i
[ "$(wait_for_exit)" = 0 ] || fail "exit status"
echo "opening varius: ok"
