#!/usr/bin/env bash
# Closing the window (Alt+F4, which the window manager turns into the window's close request)
# during the examination ends the game with status 130, as Ctrl+C in a typed line does; and
# Ctrl+C, typed as real X key events into the examination's first line, does so too.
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
wait_for_game_exit
[ "$game_status" = 130 ] || fail "Ctrl+C: exit status $game_status"
echo "window close: ok"
