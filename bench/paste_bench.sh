#!/usr/bin/env bash
# A paste of 10,000 and of 100,000 characters into a typed line of the real binary (muted) in
# a tmux terminal of 80 x 25: every character past the 255th is refused with the bell. Prints
# the time from the paste until the next prompt after Enter, and until the program has ended
# after Ctrl+C. tmux takes at most 10,000 characters a command, so the longer paste is sent in
# pieces of that size, one right after the other.
#   bash bench/paste_bench.sh build/vortan
set -euo pipefail
binary=$(realpath "${1:-build/vortan}")
source "$(dirname "$0")/../tests/e2e/harness.bash"
now_ms() { date +%s%3N; }

piece=$(head -c 10000 /dev/zero | tr '\0' p)
for pieces in 1 10; do
    size=$([ "$pieces" = 1 ] && echo 10,000 || echo 100,000)
    for ending in Enter C-c; do
        start_game "$binary" --mute
        reach_first_name
        start=$(now_ms)
        for ((i = 0; i < pieces; i++)); do send -l "$piece"; done
        send "$ending"
        if [ "$ending" = Enter ]; then
            until screen_text | grep -qF "vix ad finem venisti !"; do sleep 0.002; done
            echo "a paste of $size characters, then Enter, to the next prompt: $(($(now_ms) - start)) ms"
        else
            until [ -s "$e2e_dir/status" ]; do sleep 0.002; done
            echo "a paste of $size characters, then Ctrl+C, to the end of the program:" \
                "$(($(now_ms) - start)) ms (status $(cat "$e2e_dir/status"))"
        fi
        tmux -L "$e2e_socket" kill-server
    done
done
