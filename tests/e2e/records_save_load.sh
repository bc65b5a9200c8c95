#!/usr/bin/env bash
# Saving and loading on the real disk, in the game's current directory: the first listing of
# an empty directory fails with the notice, a save writes NAME.vrt as one CR LF line and
# nothing else, the listing then shows it, and a load brings the saved career back.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0

# Waits up to 20 s for row N to show TEXT from column C on; blinking text is there only half
# the time.
wait_for_at() {
    local i
    for ((i = 0; i < 200; i++)); do
        [[ "$(row "$1" | cut -c"$2"-)" == "$3"* ]] && return 0
        sleep 0.1
    done
    fail "row $1 from column $2 is not '$3': $(row "$1")"
}

start_game "$1" --mute
reach_main_menu

# A load before any saved game exists: the directory, the notice alone, the prompt from (12, 30).
send 7
wait_for "*** prospectus ***"
send 1
wait_for_at 11 30 "errare humanum est !"
wait_for_at 12 30 "       ?"
[ "$(row 9 | sed 's/ *$//')" = "$(realpath "$e2e_dir")" ] || fail "row 9: $(row 9)"
send Enter
wait_for "*** prospectus ***"

send 2
wait_for "quo nomine depone vis ?"
send ludus Enter
wait_for "aetas:  16"
saved="$e2e_dir/ludus.vrt"
[ -f "$saved" ] || fail "no ludus.vrt"
line=$(cat -v "$saved")
[[ "$line" =~ ^16,0,[0-9]+,300000,0,[0-9]+,25,\"Gaius\ Varius\",20,0,[0-9]+,\"nullum\",0\^M$ ]] ||
    fail "saved line: $line"
[ "$(wc -l <"$saved")" = 1 ] || fail "more than one line"
cp "$saved" "$e2e_dir/ludus.copy"
stray=$(find "$e2e_dir" -maxdepth 1 -name '.vortan-save-*')
[ -z "$stray" ] || fail "temporary file left: $stray"

# A year later the saved career of age 16 comes back.
send 9
wait_for "aetas:  17"
send 7
wait_for "*** prospectus ***"
send 1
wait_for "Bytes frei"
[ "$(row 10)" = "ludus   .vrt" ] || fail "row 10: $(row 10)"
[[ "$(row 11)" =~ ^\ [0-9]+\ Bytes\ frei ]] || fail "row 11: $(row 11)"
[[ "$(row 12)" == "       ?"* ]] || fail "row 12: $(row 12)"
send ludus Enter
wait_for "aetas:  16"

# A missing name: the notice with its name, twice, then the main menu.
send 7
wait_for "*** prospectus ***"
send 1
wait_for "Bytes frei"
send xyz Enter
wait_for "'xyz.vrt' non est !"
wait_for "aetas:  16"
cmp -s "$e2e_dir/ludus.copy" "$saved" || fail "ludus.vrt changed"

# A letter above 127 typed in the name: a UTF-8 file name, shown back by the listing.
send 7
wait_for "*** prospectus ***"
send 2
wait_for "quo nomine depone vis ?"
send -l "Säve"
send Enter
wait_for "aetas:  16"
[ -f "$e2e_dir/Säve.vrt" ] || fail "no Säve.vrt: $(ls -b "$e2e_dir")"
send 7
wait_for "*** prospectus ***"
send 1
wait_for "Bytes frei"
[[ "$(row 10)" == *"Säve    .vrt"* ]] || fail "row 10: $(row 10)"
send -l "Säve"
send Enter
wait_for "aetas:  16"

send f
wait_for "VORTANem reapse finire ?"
send i
[ "$(wait_for_exit)" = 0 ] || fail "exit status"
echo "records save and load: ok"
