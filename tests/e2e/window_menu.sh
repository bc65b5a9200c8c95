#!/usr/bin/env bash
# The window edition on a virtual X display: typed through the intro and the examination with
# real X key events, its window shows the main menu exactly as the renderer's golden frame, in
# colour and with --mono. Without a display or its SDL module it ends with the game's own error
# line and status 2.
set -euo pipefail
source "$(dirname "$0")/window_harness.bash"
export ASAN_OPTIONS=detect_leaks=0
golden_dir=$(realpath "$(dirname "$0")/../golden/frames")

# Without a display, or one named that is not there, or without the SDL module beside the
# program: the game's own line alone (no display library's, which an unset XDG_RUNTIME_DIR
# provokes), and status 2.
absent=99
while [ -e "/tmp/.X$absent-lock" ] || [ -e "/tmp/.X11-unix/X$absent" ]; do absent=$((absent + 1)); done
mkdir "$work/alone"
cp "$1" "$work/alone/vortan"
while IFS='|' read -r program display reason; do
    status=0
    if [ -n "$display" ]; then named=(DISPLAY="$display"); else named=(-u DISPLAY); fi
    env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "${named[@]}" "$program" --window \
        2>"$work/no-display" || status=$?
    [ "$status" = 2 ] || fail "$program, DISPLAY=$display: status $status"
    # shellcheck disable=SC2053 # the reason is a pattern
    [[ "$(wc -l <"$work/no-display") $(cat "$work/no-display")" == "1 vortan: cannot open a window: "$reason ]] ||
        fail "$program, DISPLAY=$display: $(cat "$work/no-display")"
done <<CASES
$1||no display (neither DISPLAY nor WAYLAND_DISPLAY is set)
$1|:$absent|no display at :$absent
$work/alone/vortan|:$absent|its SDL module is missing (/*/libvortan-sdl.so)
CASES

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
