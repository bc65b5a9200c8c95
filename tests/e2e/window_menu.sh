#!/usr/bin/env bash
# The window edition on a virtual X display: typed through the intro and the examination with
# real X key events, its window shows the main menu exactly as the renderer's golden frame.
set -euo pipefail
source "$(dirname "$0")/window_harness.bash"
export ASAN_OPTIONS=detect_leaks=0
golden=$(realpath "$(dirname "$0")/../golden/frames/main_menu.png")

start_display
start_window "$1" --window --mute
type_to_main_menu
wait_until shows_frame "$golden" ||
    fail "the window does not show the main menu's frame ($differing pixels differ)"

xdotool key --delay 40 f i
wait_for_game_exit
[ "$game_status" = 0 ] || fail "exit status $game_status"
echo "window menu: ok"
