#!/usr/bin/env bash
# Code page 437 on a real terminal: its glyphs in a UTF-8 locale, in Latin-1 those Latin-1
# has (a locale made for the test), readable ASCII stand-ins in a locale without either. The examination's "...äh..." (code 0x84) is on the screen for a
# moment only, so the test reads what the game wrote to the terminal rather than the screen.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0

localedef -i de_DE -f ISO-8859-1 "$e2e_dir/de_DE.ISO-8859-1" ||
    fail "cannot make a Latin-1 locale (Debian's locales package)"
export LOCPATH=$e2e_dir
for run in C.UTF-8:".äh." de_DE.ISO-8859-1:$'.\xe4h.' C:".ah."; do
    locale=${run%%:*}
    tmux -L "$e2e_socket" kill-server 2>/dev/null || true
    rm -f "$e2e_dir/status" "$e2e_dir/stty-after" "$e2e_dir/output"
    E2E_ENV="LC_ALL=$locale LANG=$locale" start_game "$1"
    tmux -L "$e2e_socket" pipe-pane -t game -o "cat >>'$e2e_dir/output'"
    skip_intro
    send Enter
    wait_for "quod nomen gentile tibi est ?"
    send Brutus Enter
    wait_for "preme RETURNum !" # the joke name has replaced the hesitation
    LC_ALL=C grep -qF -- "${run#*:}" "$e2e_dir/output" || fail "LC_ALL=$locale: no '${run#*:}' written"
    if [ "$locale" = C ]; then
        ! LC_ALL=C grep -q $'[\x80-\xff]' "$e2e_dir/output" || fail "LC_ALL=C: bytes beyond ASCII written"
    fi
done
# German Latin-1 writes numbers with a decimal comma, which the game's own number form
# never takes: the age reads 16 and 16.25 there too
tmux -L "$e2e_socket" kill-server 2>/dev/null || true
E2E_ENV="LC_ALL=de_DE.ISO-8859-1 LANG=de_DE.ISO-8859-1" start_game "$1"
reach_main_menu
send 8
wait_for "aetas:  16.25"
echo "locale: ok"
