#!/usr/bin/env bash
# How the program answers its flags and the terminals it cannot use.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0
binary=$1

expect_status() { # expected status, then the command
    local expected=$1 status=0
    shift
    "$@" >"$e2e_dir/out" 2>"$e2e_dir/err" </dev/null || status=$?
    [ "$status" = "$expected" ] || fail "'$*' ended with $status, not $expected: $(cat "$e2e_dir/err")"
}

expect_status 0 "$binary" --help
grep -q -- "--mono" "$e2e_dir/out" || fail "--help does not describe --mono"
expect_status 0 "$binary" --vers # abbreviated
grep -q "^vortan [0-9]" "$e2e_dir/out" || fail "--version: $(cat "$e2e_dir/out")"
grep -q "^Copyright (C) [0-9]* " "$e2e_dir/out" || fail "--version: $(cat "$e2e_dir/out")"
grep -q "^License " "$e2e_dir/out" || fail "--version: $(cat "$e2e_dir/out")"
# after "--" a flag is a stray word
expect_status 2 "$binary" -- --mute
grep -q "unexpected argument '--mute'" "$e2e_dir/err" || fail "after --: $(cat "$e2e_dir/err")"
expect_status 2 "$binary" --frobnicate
grep -q "unknown option '--frobnicate'" "$e2e_dir/err" || fail "unknown flag: $(cat "$e2e_dir/err")"
# standard input that is not a terminal: one line, no hang
expect_status 2 timeout 10 "$binary"
[ "$(wc -l <"$e2e_dir/err")" = 1 ] || fail "not one error line: $(cat "$e2e_dir/err")"
grep -q "not a terminal" "$e2e_dir/err" || fail "no terminal: $(cat "$e2e_dir/err")"

# a terminal that cannot place the cursor, and one that is unknown: a clear error, status 2
for term in dumb no-such-terminal; do
    tmux -L "$e2e_socket" kill-server 2>/dev/null || true
    rm -f "$e2e_dir/status" "$e2e_dir/stty-after"
    E2E_TERM=$term start_game "$binary"
    status=$(wait_for_exit)
    [ "$status" = 2 ] || fail "TERM=$term ended with $status"
    grep -q "terminal type '$term'" "$e2e_dir/stderr" || fail "TERM=$term: $(cat "$e2e_dir/stderr")"
done
echo "command line: ok"
