# Helpers for the window edition on a virtual X display. Source it, then:
#   start_display; start_window "$binary" [args...]; type through with xdotool; shows_frame PNG
# The display, the game and the work directory go when the script ends.

work=$(mktemp -d)
xvfb_pid=
game_pid=
window=
wm_pid=
# Each kill may find its process gone (a game that failed to start and was reaped): under
# set -e that failure would end the trap there and leave the display running, which holds
# the test's output open until ctest's timeout.
trap 'for pid in "$game_pid" "$wm_pid" "$xvfb_pid"; do [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; done
      rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/shot.png" ] && cp "$work/shot.png" "${TMPDIR:-/tmp}/vortan-window-fail.png" &&
        echo "the last screenshot: ${TMPDIR:-/tmp}/vortan-window-fail.png" >&2
    cat "$work/stderr" >&2 2>/dev/null || true
    exit 1
}

# Waits up to 30 s for a command to succeed.
wait_until() {
    local i
    for ((i = 0; i < 1500; i++)); do
        "$@" && return 0
        sleep 0.02
    done
    return 1
}

# A display of its own (of the size given, 1024x768 without one): Xvfb picks a free number
# and writes it to descriptor 3. -noreset: by default the server starts anew whenever its last
# client leaves, as each of wait_until's xdotool probes does before the game connects, and a
# game connecting during that reset finds no display ("x11 not available") or loses its window.
start_display() {
    rm -f "$work/display" # a display started before wrote its number there
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_until test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n 1 "$work/display")"
}

# A window manager, for what only one does: full screen. Started once it holds the display.
start_window_manager() {
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    wait_until sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
        fail "the window manager did not start: $(cat "$work/wm.log")"
}

# The game's window once it is shown (before, SDL may still replace it with another). Found
# by its class: in a UTF-8 locale its title is a UTF8_STRING, which xdotool's --name misses.
find_window() {
    window=$(xdotool search --onlyvisible --class '^vortan$' 2>/dev/null | head -n 1) &&
        [ -n "$window" ]
}

# Starts the game in the work directory (or in $game_directory), silent, and waits for its
# window to take the focus.
start_window() {
    local binary
    binary=$(realpath "$1")
    shift
    (cd "${game_directory:-$work}" && SDL_AUDIODRIVER=dummy exec "$binary" "$@" 2>"$work/stderr") &
    game_pid=$!
    wait_until find_window || fail "no window appeared"
    take_focus
}

# Gives the window the keyboard. A window manager first takes the window in (it sets WM_STATE)
# and may hand it the focus itself a moment later; the focus is set after that and checked.
take_focus() {
    if [ -n "$wm_pid" ]; then
        wait_until sh -c "xprop -id $window WM_STATE 2>/dev/null | grep -q Normal" ||
            fail "the window manager did not take the window in: $(xwininfo -root -tree 2>&1 | grep -i vortan)"
    fi
    has_focus() { xdotool windowfocus --sync "$window" && [ "$(xdotool getwindowfocus)" = "$window" ]; }
    wait_until has_focus || fail "the window took no focus"
}

# True when the window shows exactly the frame of the PNG file; the count of differing pixels
# is left in $differing.
differing=unknown
shows_frame() {
    import -window "$window" "png:$work/shot.png" 2>/dev/null || return 1
    # compare prints the number of differing pixels on stderr and fails when there are any
    differing=$(compare -metric AE "$work/shot.png" "$1" null: 2>&1) && [ "$differing" = 0 ]
}

# Types through the intro and the examination (the family name Varius passes it at once);
# keys typed ahead wait for the screen that reads them, as on the PC.
type_to_main_menu() {
    xdotool key --delay 40 Escape Return
    xdotool type --delay 40 Varius
    xdotool key --delay 40 Return
    xdotool type --delay 40 Gaius
    xdotool key --delay 40 Return x
}

# Quits from the main menu: the window then holds the closing line until a key (looked at
# unless the window shows the frame scaled: quit_from_menu scaled), and the game ends with a key.
quit_from_menu() {
    xdotool key --delay 40 f i
    if [ "${1:-}" != scaled ]; then
        wait_until shows_frame "$(dirname "${BASH_SOURCE[0]}")/../golden/frames/farewell.png" ||
            fail "the window does not show the closing line ($differing pixels differ)"
    fi
    xdotool key --delay 40 Return
}

# Waits for the game to end and leaves its exit status in $game_status.
game_status=
wait_for_game_exit() {
    wait_until sh -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not end"
    game_status=0
    wait "$game_pid" || game_status=$?
    game_pid=
}
