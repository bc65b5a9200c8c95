#!/usr/bin/env bash
# A short career recorded in the terminal, then replayed there at its own pace to the same
# final screen, ended by Ctrl+C, and at full speed headless to the same ending.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0
binary=$(realpath "$1")

start_game "$binary" --mute --record career.rec
reach_main_menu
send 8
wait_for "aetas:  16.25"
send 2
wait_for "(i/n)"
send i
wait_for "aetas:  17.25"
send f
wait_for "VORTANem reapse finire ?"
send i
status=$(wait_for_exit)
[ "$status" = 0 ] || fail "recording: exit status $status"
recorded=$(screen_text)
cp "$e2e_dir/career.rec" "$e2e_dir/kept.rec"
[ "$(head -n 1 "$e2e_dir/kept.rec")" = "vortan-recording $("$binary" --version | sed -n '1s/^vortan //p')" ] ||
    fail "first line: $(head -n 1 "$e2e_dir/kept.rec")"
[ "$(tail -n 1 "$e2e_dir/kept.rec")" = "end 0" ] || fail "last line: $(tail -n 1 "$e2e_dir/kept.rec")"
grep -q '^die ' "$e2e_dir/kept.rec" || fail "no die recorded"

# No key is sent to the replay: it types the recorded ones itself and ends as the career did.
start_game "$binary" --mute --replay kept.rec
status=$(wait_for_exit)
[ "$status" = 0 ] || fail "replay: exit status $status; $(cat "$e2e_dir/stderr")"
[ "$(screen_text)" = "$recorded" ] || fail "the replay's final screen differs"
[ ! -s "$e2e_dir/stderr" ] || fail "stderr: $(cat "$e2e_dir/stderr")"

# Ctrl+C ends a replay at once with its own status, no divergence said.
start_game "$binary" --mute --replay kept.rec
wait_for "VORTAN" # on every screen, the intro's and the title bars
send C-c
status=$(wait_for_exit)
[ "$status" = 130 ] || fail "Ctrl+C in a replay: exit status $status; $(cat "$e2e_dir/stderr")"
[ ! -s "$e2e_dir/stderr" ] || fail "Ctrl+C in a replay, stderr: $(cat "$e2e_dir/stderr")"

fast=$("$binary" --replay "$e2e_dir/kept.rec" --fast) || fail "--fast: status $?"
grep -q "VORTANem finisti" <<<"$fast" || fail "--fast printed: $fast"
grep -qx "age: 17.25" <<<"$fast" || fail "--fast figures: $fast"
# The fast replay writes the run's transcript, its closing line last.
"$binary" --replay "$e2e_dir/kept.rec" --fast --transcript "$e2e_dir/acta.txt" >/dev/null ||
    fail "--fast --transcript: status $?"
[ "$(tail -n 2 "$e2e_dir/acta.txt" | head -n 1)" = "VORTANem finisti...   Ave !" ] ||
    fail "the transcript does not end with the closing line: $(tail -n 5 "$e2e_dir/acta.txt")"
status=0
"$binary" --replay "$e2e_dir/kept.rec" --fast --transcript "$e2e_dir/none/acta.txt" \
    >/dev/null 2>"$e2e_dir/err" || status=$?
[ "$status" = 2 ] || fail "--fast with an unwritable transcript: status $status"
grep -q "^vortan: cannot write the transcript " "$e2e_dir/err" || fail "stderr: $(cat "$e2e_dir/err")"
echo "recording and replay: ok"
