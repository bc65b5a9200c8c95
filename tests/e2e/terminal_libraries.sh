#!/usr/bin/env bash
# What the game in the terminal loads: muted, only the C and C++ libraries and ncursesw (and
# in the test build the sanitizers' runtimes), no SDL; with sound, the ALSA module and no SDL
# where ALSA has a device, else the SDL module, once the first screen is shown; without the
# modules beside it, it plays all the same, in silence.
set -euo pipefail
source "$(dirname "$0")/harness.bash"
export ASAN_OPTIONS=detect_leaks=0
binary=$(realpath "$1")

# The shared objects a process maps, one name a line.
libraries() { awk '$6 ~ /\.so/ { n = split($6, p, "/"); print p[n] }' "/proc/$1/maps" | sort -u; }
# Waits up to 10 s for the game to map a library of that pattern (the card opens after the
# first screen, on a thread of its own).
wait_for_library() {
    for ((i = 0; i < 100; i++)); do
        libraries "$1" | grep -q "$2" && return
        sleep 0.1
    done
}

start_game "$binary" --mute
wait_for "grex operis VORTAN"
pid=$(game_pid)
unexpected=$(libraries "$pid" |
    grep -Ev '^(ld-linux.*|libc|libm|libstdc\+\+|libgcc_s|libncursesw|libtinfo|libasan|libubsan)\.so' || true)
[ -z "$unexpected" ] || fail "muted, the game maps $(echo "$unexpected" | tr '\n' ' ')"
libraries "$pid" | grep -q '^libncursesw\.so' || fail "no ncursesw among: $(libraries "$pid" | tr '\n' ' ')"

# ALSA's file device stands in for a sound card, through the player's asoundrc.
mkdir "$e2e_dir/home"
echo 'pcm.!default { type file; slave.pcm "null"; file "/dev/null"; format "raw" }' \
    >"$e2e_dir/home/.asoundrc"
E2E_ENV="HOME=$e2e_dir/home" start_game "$binary"
wait_for "grex operis VORTAN"
pid=$(game_pid)
wait_for_library "$pid" '^libvortan-alsa\.so$'
libraries "$pid" | grep -q '^libasound\.so' || fail "with ALSA, no libasound: $(libraries "$pid" | tr '\n' ' ')"
! libraries "$pid" | grep -q '^libSDL2' || fail "with ALSA, SDL as well"

# Where ALSA has no device, SDL's dummy driver stands in for a sound card.
E2E_ENV="SDL_AUDIODRIVER=dummy ALSA_CONFIG_PATH=/dev/null" start_game "$binary"
wait_for "grex operis VORTAN"
pid=$(game_pid)
wait_for_library "$pid" '^libSDL2'
libraries "$pid" | grep -q '^libvortan-sdl\.so$' || fail "with sound, no SDL module: $(libraries "$pid" | tr '\n' ' ')"
libraries "$pid" | grep -q '^libSDL2' || fail "with sound, no SDL"

mkdir "$e2e_dir/alone"
cp "$binary" "$e2e_dir/alone/vortan"
start_game "$e2e_dir/alone/vortan"
reach_first_name
send C-c
status=$(wait_for_exit)
[ "$status" = 130 ] || fail "without the module: status $status"
[ ! -s "$e2e_dir/stderr" ] || fail "without the module: $(cat "$e2e_dir/stderr")"
echo "terminal libraries: ok"
