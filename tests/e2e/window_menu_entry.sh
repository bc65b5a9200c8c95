#!/usr/bin/env bash
# The menu entry's command as a desktop starts it, in the root directory, for a player whose
# data folder does not exist yet: a save lands in ~/.local/share/vortan, made for the player
# alone, and nothing is written where the game was started.
set -euo pipefail
source "$(dirname "$0")/window_harness.bash"
export ASAN_OPTIONS=detect_leaks=0

entry=$(dirname "$(realpath "$1")")/data/org.vortan.vortan.desktop
[ -f "$entry" ] || fail "no menu entry at $entry"
command=$(sed -n 's/^Exec=//p' "$entry")
read -r -a words <<<"$command"
[ "${words[0]##*/}" = vortan ] || fail "the menu entry starts ${words[0]}"

export HOME="$work/home"
mkdir "$HOME"
unset XDG_DATA_HOME
start_display
game_directory=/ start_window "$1" "${words[@]:1}"
type_to_main_menu
xdotool key --delay 40 7 2
xdotool type --delay 40 mensa
xdotool key --delay 40 Return
folder="$HOME/.local/share/vortan"
wait_until test -s "$folder/mensa.vrt" || fail "no saved game in $folder: $(ls -AR "$HOME")"
[ "$(stat -c %a "$folder")" = 700 ] || fail "the folder's mode is $(stat -c %a "$folder")"
[ ! -e /mensa.vrt ] || fail "the save landed in /"
grep -q '"Gaius Varius"' "$folder/mensa.vrt" || fail "the saved game: $(cat "$folder/mensa.vrt")"
quit_from_menu
wait_for_game_exit
[ "$game_status" = 0 ] || fail "exit status $game_status"
echo "window menu entry: ok"
