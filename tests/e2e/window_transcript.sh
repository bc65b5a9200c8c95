#!/usr/bin/env bash
# --transcript in the window: the screens' text goes to the file while the window plays, and
# the closing line is in it while the window still holds it.
set -euo pipefail
source "$(dirname "$0")/window_harness.bash"
export ASAN_OPTIONS=detect_leaks=0

start_display
start_window "$1" --window --mute --transcript acta.txt
type_to_main_menu
wait_until grep -q "aetas:  16" "$work/acta.txt" || fail "the main menu is not in the transcript"
xdotool key --delay 40 f i
wait_until grep -q "VORTANem finisti...   Ave !" "$work/acta.txt" ||
    fail "the closing line is not in the transcript"
xdotool key --delay 40 Return
wait_for_game_exit
[ "$game_status" = 0 ] || fail "exit status $game_status"
for shown in "priusquam incipias vortanatem petere," "quod nomen gentile tibi est ?" \
    "Quid est praenomen tuum ?" "      ? Gaius" "vix ad finem venisti !" \
    "VORTANem reapse finire ?"; do
    grep -qF -- "$shown" "$work/acta.txt" || fail "the transcript lacks '$shown'"
done
echo "window transcript: ok"
