#!/usr/bin/env bash
# The window edition with a German keyboard on a virtual X display, typed with real X key
# events: AltGr types its characters into a typed line (the @ of AltGr+Q into the
# examination's first name and a saved game's name), while Left Alt with a letter stays Alt.
set -euo pipefail
source "$(dirname "$0")/window_harness.bash"
export ASAN_OPTIONS=detect_leaks=0

start_display
export LC_ALL=C.UTF-8
start_window "$1" --window --mute
# Once the game holds the display (the harness's Xvfb never resets, so it keeps the keymap).
setxkbmap de || fail "no German keymap (setxkbmap de)"
altgr() { xdotool key --delay 40 "ISO_Level3_Shift+$1"; }

xdotool key --delay 40 Escape Return
xdotool type --delay 40 Varius
xdotool key --delay 40 Return
xdotool type --delay 40 G
altgr q
xdotool key --delay 40 alt+q # Alt+Q, which a typed line refuses
xdotool type --delay 40 ius
xdotool key --delay 40 Return x
xdotool key --delay 40 7 2
xdotool type --delay 40 s
altgr q
xdotool type --delay 40 ve
xdotool key --delay 40 Return
wait_until test -e "$work/s@ve.vrt" || fail "no s@ve.vrt: $(ls "$work")"
grep -q ',"G@ius Varius",' "$work/s@ve.vrt" || fail "the saved name: $(cat "$work/s@ve.vrt")"
quit_from_menu
wait_for_game_exit
[ "$game_status" = 0 ] || fail "exit status $game_status"
echo "window AltGr: ok"
