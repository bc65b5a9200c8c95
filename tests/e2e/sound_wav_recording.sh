#!/usr/bin/env bash
# --record-sound on the real binary: the WAV file is complete and valid after a normal end,
# after SIGTERM and after Ctrl+C in a line entry. Muted, the quit dialog's bell is a tone of
# the generator and a short silence: 40 + 20 units of 2.5 ms, 7200 samples at 48000 Hz.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0

u32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }

# The sizes in the header agree with the file; prints the number of samples.
check_wav() {
    local file=$1 size
    [ -f "$file" ] || fail "no recording $file"
    size=$(stat -c %s "$file")
    [ "$(head -c 4 "$file")" = RIFF ] || fail "$file: no RIFF header"
    [ "$(u32 "$file" 4)" = $((size - 8)) ] || fail "$file: RIFF size $(u32 "$file" 4), file $size"
    [ "$(u32 "$file" 24)" = 48000 ] || fail "$file: rate $(u32 "$file" 24)"
    [ "$(u32 "$file" 40)" = $((size - 44)) ] || fail "$file: data size $(u32 "$file" 40)"
    echo $(((size - 44) / 2))
}

# Waits up to 20 s until the recording holds the bell's samples: the generator has sounded
# it, however busy the machine (what has not sounded when the game ends is not recorded).
wait_for_bell() {
    local i
    for ((i = 0; i < 200; i++)); do
        [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -ge $((44 + 2 * 7200)) ] && return 0
        sleep 0.1
    done
    fail "$1 did not receive the bell"
}

restart() {
    tmux -L "$e2e_socket" kill-server 2>/dev/null || true
    rm -f "$e2e_dir/status" "$e2e_dir/stty-after"
}

start_game "$1" --mute --record-sound "$e2e_dir/quit.wav"
reach_main_menu
send f
wait_for "VORTANem reapse finire ?"
wait_for_bell "$e2e_dir/quit.wav"
send i
status=$(wait_for_exit)
[ "$status" = 0 ] || fail "exit status $status"
samples=$(check_wav "$e2e_dir/quit.wav")
[ "$samples" = 7200 ] || fail "quit.wav: $samples samples, not the bell's 7200"
[ ! -s "$e2e_dir/stderr" ] || fail "stderr: $(cat "$e2e_dir/stderr")"

restart
start_game "$1" --mute --record-sound "$e2e_dir/term.wav"
reach_main_menu
send f
wait_for "VORTANem reapse finire ?"
wait_for_bell "$e2e_dir/term.wav"
kill -TERM "$(game_pid)"
status=$(wait_for_exit)
[ "$status" = 143 ] || fail "SIGTERM gave status $status"
samples=$(check_wav "$e2e_dir/term.wav")
[ "$samples" = 7200 ] || fail "term.wav: $samples samples, not the bell's 7200"

restart
start_game "$1" --mute --record-sound="$e2e_dir/interrupt.wav"
skip_intro
send Enter
wait_for "quod nomen gentile tibi est ?"
send C-c
status=$(wait_for_exit)
[ "$status" = 130 ] || fail "Ctrl+C gave status $status"
check_wav "$e2e_dir/interrupt.wav" >/dev/null

restart
start_game "$1" --record-sound "$e2e_dir/no-such-dir/x.wav"
status=$(wait_for_exit)
[ "$status" = 2 ] || fail "an unwritable recording gave status $status"
grep -q "cannot write" "$e2e_dir/stderr" || fail "stderr: $(cat "$e2e_dir/stderr")"
echo "sound recording: ok"
