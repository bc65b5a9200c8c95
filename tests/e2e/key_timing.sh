#!/usr/bin/env bash
# Keys as a terminal delivers them: Escape and a letter typed 300 ms apart during a pause
# are two keys, not Alt with the letter; an arrow key whose bytes come 10 ms apart is one key
# inside a line entry, not Escape (which clears the line) and "[D" typed as text.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0

start_game "$1"
reach_main_menu
# the quaestorship at 16 is refused, and the refusal pauses before the menu reads again
send 5
wait_for "quem magistratum ambire vis ?"
send 1
wait_for "nondum aetas convenit !"
send Escape
sleep 0.3
send f
wait_for "VORTANem reapse finire ?"
send n
wait_for "aetas:  16"
send f i
[ "$(wait_for_exit)" = 0 ] || fail "quitting did not end the game"

# ESCDELAY gives the bytes of a key up to 500 ms, so a slow machine keeps them together
E2E_ENV="ESCDELAY=500" start_game "$1"
skip_intro
send Enter
wait_for "quod nomen gentile tibi est ?"
send -l Varix
for byte in 1b 5b 44; do # ESC [ D, the Left key
    sleep 0.01
    send -H "$byte"
done
send -l us
wait_for "? Varius"
send Enter
wait_for "Quid est praenomen tuum ?" # the family name that passes the examination
echo "key timing: ok"
