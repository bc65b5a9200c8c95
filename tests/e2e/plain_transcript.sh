#!/usr/bin/env bash
# The terminal for a player who reads it by ear or by finger: --plain draws the intro's texts
# without its dots, lets blinking text stand still and leaves the cursor where the text to
# read begins; --transcript appends each screen's text to a file while the game plays.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0
export LC_ALL=C.UTF-8 # the screen's and the file's characters are read as UTF-8
binary=$1

# Braille (the intro's dots where the terminal has it) or a block (where it has not).
dots='[\x{2800}-\x{28FF}\x{2580}-\x{259F}]'

cursor() { tmux -L "$e2e_socket" display -p -t game '#{cursor_y},#{cursor_x}'; }
expect_cursor() { # the 0-based row and column, what they should be at
    [ "$(cursor)" = "$1,$2" ] || fail "the cursor is at $(cursor), not $1,$2 ($3)"
}

# A transcript that cannot be written: one line, status 2, and not a byte to the terminal.
E2E_TERMINAL_LOG=$e2e_dir/terminal.log start_game "$binary" --transcript "$e2e_dir/none/acta.txt"
[ "$(wait_for_exit)" = 2 ] || fail "an unwritable transcript did not end with status 2"
[ "$(cat "$e2e_dir/stderr")" = "vortan: cannot write the transcript $e2e_dir/none/acta.txt: No such file or directory" ] ||
    fail "stderr: $(cat "$e2e_dir/stderr")"
[ ! -s "$e2e_dir/terminal.log" ] || fail "the terminal was touched: $(cat -v "$e2e_dir/terminal.log")"

# An earlier run's transcript stays; this run's entries follow it.
printf -- '-- 1 --\nan earlier run\n\n' >"$e2e_dir/acta.txt"
start_game "$binary" --plain --mute --transcript acta.txt
wait_for "grex operis VORTAN"
expect_cursor 9 28 "the intro's first credit"
# Three pauses, a sweep's time each: the texts change, no dot or block is ever drawn.
for ((i = 0; i < 30; i++)); do
    shown=$(screen_text)
    ! grep -qP "$dots" <<<"$shown" || fail "the intro draws its lines in --plain"
    [[ "$shown" == *"demonstrat"* ]] && break
    sleep 0.1
done
wait_for "demonstrat"
! screen_text | grep -qP "$dots" || fail "the intro draws its lines in --plain"
expect_cursor 12 32 "the credit that came last"
send Escape
wait_for "priusquam incipias vortanatem petere,"
expect_cursor 4 15 "the examination's first page"
send Enter
wait_for "quod nomen gentile tibi est ?"
expect_cursor 8 8 "the examination's first prompt"
# The whole examination, every answer right but the first: all nine questions are asked.
send Marcus Enter
wait_for "preme RETURNum !"
send x
wait_for "Quid est praenomen tuum ?"
send Gaius Enter
wait_for "vix ad finem venisti !"
send x
for answer in 4 2 6 6 1 5 4 7 3; do
    wait_for "      ?"
    send "$answer" Enter
    wait_for "preme RETURNum !"
    send x
done
wait_for "aetas:  16"
# The study's offer blinks: in --plain it stands on every look.
send 2
wait_for "annum durat. visne erudiri ?"
for ((i = 0; i < 12; i++)); do
    [[ "$(row 16)" == *"annum durat. visne erudiri ?"* ]] || fail "the offer blinks in --plain"
    sleep 0.1
done
send n
wait_for "aetas:  16"
send f
wait_for "VORTANem reapse finire ?"
send i
[ "$(wait_for_exit)" = 0 ] || fail "exit status"

acta=$(cat "$e2e_dir/acta.txt")
[[ "$acta" == "-- 1 --"$'\n'"an earlier run"$'\n\n'"-- 1 --"$'\n'* ]] ||
    fail "the earlier run's transcript was not kept: $(head -n 5 "$e2e_dir/acta.txt")"
for question in "quod nomen gentile tibi est ?" "Quid est praenomen tuum ?" \
    "quaestio tertia:" "veni, vidi, vici" "quaestio quarta:" "quaestio quinta:" "quaestia sexta:" \
    "quaestio prima:" "quis vertit libros sacros" "secunda qaestio:" "tertia quaestio:" \
    "quarta quaestio:" "quinta quaestio:" "a quo 'Summa contra Gentiles'conscripta est ?" \
    "      ? 4" "erravisti, quod valde doleo !" "      ? 3" "      ita est" \
    "eruditio rhetorica unum" "VORTANem reapse finire ?"; do
    grep -qF -- "$question" "$e2e_dir/acta.txt" || fail "the transcript lacks '$question'"
done
# The letters of a typed name make no entries of their own: the page is there with its prompt,
# with the mocking's two steps and with the joke name.
[ "$(grep -c "quod nomen gentile tibi est ?" "$e2e_dir/acta.txt")" = 4 ] ||
    fail "the family name's page is in the transcript $(grep -c "quod nomen gentile" "$e2e_dir/acta.txt") times"
! grep -qP "$dots" "$e2e_dir/acta.txt" || fail "the transcript holds the intro's dots"
echo "plain transcript: ok"
