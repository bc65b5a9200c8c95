#!/usr/bin/env bash
# Figures of the real binary in a tmux terminal of 80 x 25:
#   - processor time used while it waits 5 s at the main menu,
#   - time from start to the first complete screen (Escape at once skips the intro), and
#     from the examination's last key to the complete first menu,
#   - bytes written to the terminal when "8" redraws the menu.
#   bash bench/terminal_bench.sh build/vortan
set -euo pipefail
binary=$(realpath "${1:-build/vortan}")
socket="vortan-bench-$$"
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
tmux_() { tmux -L "$socket" "$@"; }

ticks=$(getconf CLK_TCK)
now_ms() { date +%s%3N; }

tmux_ -f /dev/null new-session -d -s bench -x 80 -y 25 -e LANG=C.UTF-8 "sleep 600"
tmux_ set-option -t bench status off
tmux_ pipe-pane -t bench -o "cat >>$work/output"
start=$(now_ms)
tmux_ respawn-pane -k -t bench "$binary"
tmux_ send-keys -t bench Escape
until tmux_ capture-pane -p -t bench | grep -q "literatura/philosophia"; do sleep 0.002; done
echo "start to the first complete screen: $(( $(now_ms) - start )) ms (polled every 2 ms)"
tmux_ send-keys -t bench Enter
until tmux_ capture-pane -p -t bench | grep -q "quod nomen gentile"; do sleep 0.01; done
tmux_ send-keys -t bench Varius Enter
until tmux_ capture-pane -p -t bench | grep -q "praenomen"; do sleep 0.01; done
tmux_ send-keys -t bench Gaius Enter
until tmux_ capture-pane -p -t bench | grep -q "vix ad finem"; do sleep 0.01; done
start=$(now_ms)
tmux_ send-keys -t bench x
until tmux_ capture-pane -p -t bench | grep -q "aetas:  16"; do sleep 0.002; done
echo "last examination key to the complete first menu: $(( $(now_ms) - start )) ms"

pid=$(tmux_ list-panes -t bench -F '#{pane_pid}')
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(cpu)
sleep 5
after=$(cpu)
awk -v t=$((after - before)) -v hz="$ticks" \
    'BEGIN { printf "processor time while waiting 5 s at the menu: %.2f s\n", t / hz }'

sleep 0.2
bytes_before=$(stat -c %s "$work/output" 2>/dev/null || echo 0)
tmux_ send-keys -t bench 8
until tmux_ capture-pane -p -t bench | grep -q "aetas:  16.25"; do sleep 0.01; done
sleep 0.3
bytes_after=$(stat -c %s "$work/output")
echo "bytes written to redraw the menu after \"8\": $((bytes_after - bytes_before))"
echo "bytes written from the start to the first menu: $bytes_before"
