#!/usr/bin/env bash
# Closing the window (Alt+F4, which the window manager turns into the window's close request)
# during the examination ends the game with status 130, as Ctrl+C in a typed line does; and
# Ctrl+C, typed as real X key events into the examination's first line, does so too, once a
# key has passed the last screen that the window holds.
set -euo pipefail
source "$(dirname "$0")/window_harness.bash"
export ASAN_OPTIONS=detect_leaks=0

start_display
start_window_manager
start_window "$1" --window --mute
xdotool key --delay 40 Escape Return
xdotool type --delay 40 Varius
xdotool key --delay 40 Return
xdotool type --delay 40 Gaius
xdotool key --delay 40 Return
xdotool key alt+F4
wait_for_game_exit
[ "$game_status" = 130 ] || fail "closed: exit status $game_status"

start_window "$1" --window --mute
xdotool key --delay 40 Escape Return ctrl+c
# the window holds the last screen until a key, then the game ends with Ctrl+C's status
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the window closed at once after Ctrl+C"
xdotool key --delay 40 x
wait_for_game_exit
[ "$game_status" = 130 ] || fail "Ctrl+C: exit status $game_status"
echo "window close: ok"
