#!/usr/bin/env bash
# The VGA's own 9-dot text mode in the window (--vga9): typed through the intro and the
# examination, the window shows the main menu exactly as the renderer's 720 x 400 golden frame;
# with --aspect=4:3 on a large display it opens at twice 720 x 540. Without --window the flag
# is refused with the game's error line and status 2.
set -euo pipefail
source "$(dirname "$0")/window_harness.bash"
export ASAN_OPTIONS=detect_leaks=0
golden=$(realpath "$(dirname "$0")/../golden/frames/main_menu_vga9.png")

status=0
"$1" --mute --vga9 2>"$work/refused" || status=$?
[ "$status" = 2 ] || fail "--vga9 without --window: status $status"
[ "$(head -n 1 "$work/refused")" = "vortan: option '--vga9' goes with '--window'" ] ||
    fail "--vga9 without --window: $(cat "$work/refused")"

size() { xdotool getwindowgeometry --shell "$window" | awk -F= '/WIDTH|HEIGHT/ { printf "%s%s", sep, $2; sep = "x" }'; }

start_display
export LC_ALL=C.UTF-8
start_window "$1" --window --mute --vga9
[ "$(size)" = 720x400 ] || fail "the window opened at $(size), not 720x400"
type_to_main_menu
wait_until shows_frame "$golden" || fail "the window does not show main_menu_vga9's frame ($differing pixels differ)"
quit_from_menu scaled
wait_for_game_exit
[ "$game_status" = 0 ] || fail "exit status $game_status"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true

start_display 1600x1200
start_window "$1" --window --mute --vga9 --aspect=4:3
[ "$(size)" = 1440x1080 ] || fail "at 4:3 the window opened at $(size), not 1440x1080"
type_to_main_menu
quit_from_menu scaled
wait_for_game_exit
[ "$game_status" = 0 ] || fail "exit status $game_status"
echo "window vga9: ok"
