# Helpers for the end-to-end tests: the real binary in a tmux terminal of 80 x 25.
# Source it, then: start_game "$binary" [args...]; wait_for TEXT; send KEYS; row N; finish.

e2e_dir=$(mktemp -d)
e2e_socket="vortan-e2e-$$-$RANDOM"
# tmux may leave the sockets of its servers behind; each test removes those it named.
trap 'tmux -L "$e2e_socket" kill-server 2>/dev/null || true; rm -rf "$e2e_dir"
      rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/vortan-e2e-$$-"*' EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- screen ---" >&2
    tmux -L "$e2e_socket" capture-pane -p -t game 2>/dev/null >&2 || true
    exit 1
}

# Starts the game in a fresh tmux server (with TERM set to E2E_TERM and the variables of
# E2E_ENV when they are given); a wrapper keeps the terminal settings before and after and the
# exit status in files, then idles so the screen can still be read. E2E_ROWS sets the
# terminal's height (25), E2E_STDOUT sends the game's standard output to that file, and
# E2E_TERMINAL_LOG collects every byte the game writes to the terminal from its first on.
# With E2E_JOB_CONTROL the wrapper is a shell with job control: when the game stops, it
# keeps the terminal settings in stty-stopped and waits for continue_game to bring it back.
start_game() {
    local binary
    binary=$(realpath "$1")
    shift
    # A server of its own each time: one just told to quit may still be going away, and a new
    # session on its socket would fail with "server exited unexpectedly".
    tmux -L "$e2e_socket" kill-server 2>/dev/null || true
    e2e_socket="vortan-e2e-$$-$RANDOM-$RANDOM"
    rm -f "$e2e_dir/status" "$e2e_dir/stty-after" # a run before this one left them
    cat >"$e2e_dir/run.sh" <<SCRIPT
cd "$e2e_dir"
${E2E_TERMINAL_LOG:+until [ -e "$e2e_dir/go" ]; do sleep 0.01; done}
${E2E_JOB_CONTROL:+set -m}
stty -g >"$e2e_dir/stty-before"
env ${E2E_TERM:+TERM=$E2E_TERM} ${E2E_ENV:-} "$binary" $* 2>"$e2e_dir/stderr" ${E2E_STDOUT:+>"$E2E_STDOUT"}
status=\$?
while [ -n "${E2E_JOB_CONTROL:-}" ] && [ \$status = 148 ]; do # stopped by SIGTSTP
    # whole or not at all: the test reads it as soon as it is there
    stty -g >"$e2e_dir/stty-stopped.part" && mv "$e2e_dir/stty-stopped.part" "$e2e_dir/stty-stopped"
    while [ ! -e "$e2e_dir/continue" ]; do sleep 0.05; done
    rm -f "$e2e_dir/continue" "$e2e_dir/stty-stopped"
    fg >/dev/null
    status=\$?
done
echo \$status >"$e2e_dir/status"
stty -g >"$e2e_dir/stty-after"
exec sleep 120
SCRIPT
    printf 'set -g default-terminal screen-256color\nset -g status off\n' \
        >"$e2e_dir/tmux.conf"
    rm -f "$e2e_dir/go"
    tmux -L "$e2e_socket" -f "$e2e_dir/tmux.conf" new-session -d -s game -x 80 \
        -y "${E2E_ROWS:-25}" -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 "bash $e2e_dir/run.sh"
    if [ -n "${E2E_TERMINAL_LOG:-}" ]; then
        tmux -L "$e2e_socket" pipe-pane -t game -o "cat >>$E2E_TERMINAL_LOG"
        touch "$e2e_dir/go"
    fi
}

# Brings a game stopped under E2E_JOB_CONTROL back to the foreground.
continue_game() { touch "$e2e_dir/continue"; }

screen_text() { tmux -L "$e2e_socket" capture-pane -p -t game; }

# Waits up to 20 s for the text to appear on the screen, looking every E2E_POLL seconds (0.1).
wait_for() {
    local deadline=$((SECONDS + 20))
    until screen_text | grep -qF -- "$1"; do
        ((SECONDS < deadline)) || fail "'$1' did not appear"
        sleep "${E2E_POLL:-0.1}"
    done
}

send() { tmux -L "$e2e_socket" send-keys -t game "$@"; }

# Row N (1-based) of the screen.
row() { screen_text | sed -n "${1}p"; }

# Waits up to 20 s for the game to end and prints its exit status.
wait_for_exit() {
    local i
    for ((i = 0; i < 200; i++)); do
        [ -s "$e2e_dir/stty-after" ] && { cat "$e2e_dir/status"; return 0; }
        sleep 0.1
    done
    fail "the game did not end"
}

# Once the intro shows its first credit, Escape skips to the examination's whole first page.
skip_intro() {
    wait_for "grex operis VORTAN"
    send Escape
    wait_for "priusquam incipias vortanatem petere,"
    wait_for "literatura/philosophia"
}

# From the examination's first page to the question for the first name: the family name
# Varius passes the examination.
answer_family_name() {
    send Enter
    wait_for "quod nomen gentile tibi est ?"
    send Varius Enter
    wait_for "Quid est praenomen tuum ?"
}

# The first name Gaius, up to the key that starts the career.
answer_first_name() {
    send Gaius Enter
    wait_for "vix ad finem venisti !"
}

# From the start of the program to the question for the first name.
reach_first_name() {
    skip_intro
    answer_family_name
}

# From the start of the program to the first main menu: a key after the first name starts the
# career.
reach_main_menu() {
    reach_first_name
    answer_first_name
    send x
    wait_for "aetas:  16"
}

# The process id of the game itself (the child of the pane's wrapper shell).
game_pid() {
    local shell pid
    shell=$(tmux -L "$e2e_socket" list-panes -t game -F '#{pane_pid}')
    pid=$(pgrep -P "$shell" | head -n 1)
    [ -n "$pid" ] || fail "no game process"
    echo "$pid"
}
