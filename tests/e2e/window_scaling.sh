#!/usr/bin/env bash
# The window's size on a virtual X display of 1400 x 1000: it opens at the largest whole
# multiple of the frame that fits (twice, 1280 x 800) and shows each frame pixel as 2 x 2;
# Alt+Enter fills the display with the frame centred at the same multiple, and back again;
# --aspect=4:3 stretches the 400 rows to 480.
set -euo pipefail
source "$(dirname "$0")/window_harness.bash"
export ASAN_OPTIONS=detect_leaks=0
golden=$(realpath "$(dirname "$0")/../golden/frames/main_menu.png")

size() { xdotool getwindowgeometry --shell "$window" | awk -F= '/WIDTH|HEIGHT/ { printf "%s%s", sep, $2; sep = "x" }'; }
has_size() { [ "$(size)" = "$1" ]; }

# True when the part of the window at GEOMETRY, shrunk back to 640 x 400 by taking every
# other pixel, is the golden frame.
shows_doubled() {
    import -window "$window" "png:$work/shot.png" 2>/dev/null || return 1
    convert "$work/shot.png" -crop "$1" +repage -sample 640x400 "png:$work/frame.png" || return 1
    differing=$(compare -metric AE "$work/frame.png" "$golden" null: 2>&1) && [ "$differing" = 0 ]
}

start_display 1400x1000
start_window_manager
start_window "$1" --window --mute
has_size 1280x800 || fail "the window opened at $(size), not 1280x800"
type_to_main_menu
wait_until shows_doubled 1280x800+0+0 || fail "the doubled menu differs in $differing pixels"

xdotool key alt+Return
wait_until has_size 1400x1000 || fail "full screen is $(size)"
wait_until shows_doubled 1280x800+60+100 || fail "the full-screen menu differs in $differing pixels"
xdotool key alt+Return
wait_until has_size 1280x800 || fail "back from full screen at $(size)"
take_focus
quit_from_menu scaled
wait_for_game_exit
[ "$game_status" = 0 ] || fail "exit status $game_status"

# 4:3 at the same display: 480 rows do not fit twice, so once; the title bar's 16 rows of
# light grey become 19 or 20.
start_window "$1" --window --mute --aspect=4:3
has_size 640x480 || fail "the 4:3 window opened at $(size)"
bar_rows=0
stretched_menu() {
    import -window "$window" "png:$work/shot.png" 2>/dev/null || return 1
    local column
    column=$(convert "$work/shot.png" -crop 1x480+0+0 +repage -depth 8 txt:-) || return 1
    bar_rows=$(grep -c "#AAAAAA" <<<"$column" || true)
    [ "$bar_rows" -ge 19 ] && [ "$bar_rows" -le 20 ] && grep -q "^0,479: .*#0000AA" <<<"$column"
}
type_to_main_menu
wait_until stretched_menu || fail "the 4:3 menu's title bar has $bar_rows rows"
quit_from_menu scaled
wait_for_game_exit
[ "$game_status" = 0 ] || fail "exit status $game_status"
echo "window scaling: ok"
