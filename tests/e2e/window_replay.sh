#!/usr/bin/env bash
# A recorded career (every activity, a save and a load, then quitting) replayed in the window
# at its own pace: it types the recorded keys itself and ends on the recorded closing line,
# which the window holds until a key, and the game ends as the career did.
set -euo pipefail
source "$(dirname "$0")/window_harness.bash"
export ASAN_OPTIONS=detect_leaks=0
recording=$(realpath "$(dirname "$0")/../recordings/every_activity.rec")
farewell=$(realpath "$(dirname "$0")/../golden/frames/farewell.png")

start_display
start_window "$1" --window --mute --replay "$recording"
started=$(date +%s)
# the career's recorded keys span about 21 s of the game's clock
for ((i = 0; i < 3; i++)); do wait_until shows_frame "$farewell" && break; done
shows_frame "$farewell" || fail "the replay did not end on the closing line ($differing pixels differ)"
[ $(($(date +%s) - started)) -ge 20 ] || fail "the replay did not keep the recorded pace"
xdotool key --delay 40 Return
wait_for_game_exit
[ "$game_status" = 0 ] || fail "exit status $game_status: $(cat "$work/stderr")"
echo "window replay: ok"
