#!/usr/bin/env bash
# The window edition on a virtual X display: typed through the intro and the examination with
# real X key events, its window shows the main menu exactly as the renderer's golden frame, in
# colour and with --mono. Without a display it ends with an error line and status 2.
set -euo pipefail
source "$(dirname "$0")/window_harness.bash"
export ASAN_OPTIONS=detect_leaks=0
golden_dir=$(realpath "$(dirname "$0")/../golden/frames")

status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$1" --window 2>"$work/no-display" || status=$?
[ "$status" = 2 ] || fail "without a display: status $status"
grep -q "^vortan: cannot open a window" "$work/no-display" || fail "$(cat "$work/no-display")"

start_display
export LC_ALL=C.UTF-8
for run in "main_menu" "main_menu_monochrome --mono"; do
    read -r golden flags <<<"$run"
    # shellcheck disable=SC2086 # the flags are words
    start_window "$1" --window --mute $flags
    type_to_main_menu
    wait_until shows_frame "$golden_dir/$golden.png" ||
        fail "the window does not show $golden's frame ($differing pixels differ)"
    # a saved game's name with a letter above 127 is a file name in the locale's encoding
    rm -f "$work/Säve.vrt"
    xdotool key --delay 40 7 2
    xdotool type --delay 40 Säve
    xdotool key --delay 40 Return
    wait_until test -e "$work/Säve.vrt" || fail "no Säve.vrt: $(ls "$work")"
    quit_from_menu
    wait_for_game_exit
    [ "$game_status" = 0 ] || fail "exit status $game_status"
done
echo "window menu: ok"
