#!/usr/bin/env bash
# Every signal whose default action ends the program (all but SIGKILL can be caught) ends
# the game with that signal and leaves the terminal as it found it: its settings, the
# normal screen instead of the game's own, the cursor shown. The games run side by side in
# sessions of one tmux server, ten at a time.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0
binary=$(realpath "$1")

signals=(HUP INT QUIT ILL TRAP ABRT BUS FPE USR1 SEGV USR2 PIPE ALRM TERM STKFLT XCPU XFSZ
    VTALRM PROF IO PWR SYS)
for ((n = $(kill -l RTMIN); n <= $(kill -l RTMAX); n++)); do signals+=("$n"); done

# The server stays between the batches: one that exits with the batch's last session may
# still hold its socket when the next batch's first session asks for it.
printf 'set -g default-terminal screen-256color\nset -g status off\nset -g exit-empty off\n' \
    >"$e2e_dir/tmux.conf"
tmux_() { tmux -L "$e2e_socket" -f "$e2e_dir/tmux.conf" "$@"; }

start_one() { # signal
    cat >"$e2e_dir/run-$1.sh" <<SCRIPT
cd "$e2e_dir"
ulimit -c 0
stty -g >"$e2e_dir/stty-before-$1"
"$binary" 2>/dev/null
echo \$? >"$e2e_dir/status-$1"
stty -g >"$e2e_dir/stty-after-$1"
exec sleep 120
SCRIPT
    tmux_ new-session -d -s "s$1" -x 80 -y 25 -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
        "sh $e2e_dir/run-$1.sh"
}

wait_until() { # seconds, then the condition
    local i
    for ((i = 0; i < $1 * 10; i++)); do
        "${@:2}" && return 0
        sleep 0.1
    done
    return 1
}
shows_intro() { tmux_ capture-pane -p -t "s$1" | grep -q "grex operis VORTAN"; }
ended() { [ -s "$e2e_dir/stty-after-$1" ]; }

for ((first = 0; first < ${#signals[@]}; first += 10)); do
    batch=("${signals[@]:first:10}")
    for s in "${batch[@]}"; do start_one "$s"; done
    for s in "${batch[@]}"; do
        wait_until 30 shows_intro "$s" || fail "SIG$s: the game did not start"
        pid=$(pgrep -P "$(tmux_ list-panes -t "s$s" -F '#{pane_pid}')" | head -n 1)
        [ -n "$pid" ] || fail "SIG$s: no game process"
        kill -s "$s" "$pid"
    done
    for s in "${batch[@]}"; do
        wait_until 30 ended "$s" || fail "SIG$s did not end the game"
        number=$s
        [[ "$s" =~ ^[0-9]+$ ]] || number=$(kill -l "$s")
        expected=$((128 + number))
        [ "$(cat "$e2e_dir/status-$s")" = "$expected" ] ||
            fail "SIG$s gave status $(cat "$e2e_dir/status-$s"), not $expected"
        cmp -s "$e2e_dir/stty-before-$s" "$e2e_dir/stty-after-$s" ||
            fail "SIG$s left the terminal settings changed"
        flags=$(tmux_ display -p -t "s$s" '#{alternate_on} #{cursor_flag}')
        [ "$flags" = "0 1" ] || fail "SIG$s left alternate screen and cursor at '$flags'"
        tmux_ kill-session -t "s$s"
    done
done
echo "fatal signals: ok (${#signals[@]} signals)"
