#!/usr/bin/env bash
# The terminal game alone (-DVORTAN_WINDOW=OFF) configures, builds, installs and plays on a
# machine without SDL2, FreeType and fonts-pc: pkg-config here knows only ncursesw and the
# font variables name no file, so any look for them fails the build. The program links no
# SDL, nothing of the window is built or installed, and it reaches the main menu and quits.
set -euo pipefail
source=$(realpath "$1")
source "$source/tests/e2e/harness.bash"
export ASAN_OPTIONS=detect_leaks=0
work=$e2e_dir/terminal-only
mkdir -p "$work/pkgconfig"
ncursesw_pc=$(pkg-config --variable=pcfiledir ncursesw)/ncursesw.pc
cp "$ncursesw_pc" "$work/pkgconfig/"
build=$work/build

export PKG_CONFIG_LIBDIR=$work/pkgconfig PKG_CONFIG_PATH=
# No optimisation: this build is about what it takes, and compiles in half the time.
cmake -S "$source" -B "$build" -DVORTAN_WINDOW=OFF -DVORTAN_TESTS=OFF -DCMAKE_BUILD_TYPE= \
    -DVORTAN_TEXT_FONT=/nonexistent/text.ttf -DVORTAN_GRAPHICS_FONT=/nonexistent/cga.ttf \
    -DVORTAN_NINE_DOT_FONT=/nonexistent/vga9.ttf -DCMAKE_INSTALL_PREFIX=/usr \
    >"$work/configure.log" 2>&1 || fail "configure: $(cat "$work/configure.log")"
if grep -iE 'sdl2|freetype|rsvg' "$build/CMakeCache.txt" | grep -v '^//' | grep -q .; then
    fail "the configure step looked for the window's tools: $(grep -iE 'sdl2|freetype|rsvg' "$build/CMakeCache.txt")"
fi
cmake --build "$build" -j "${JOBS:-2}" >"$work/build.log" 2>&1 || fail "build: $(tail -n 30 "$work/build.log")"

built=$(cd "$build" && find . -name '*.so' -o -name 'glyph_table*' -o -name '*.png' -o -name '*.desktop')
[ -z "$built" ] || fail "the terminal build made the window's parts: $built"
needed=$(readelf -d "$build/vortan" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
grep -qE 'SDL|freetype' <<<"$needed" && fail "the program links: $needed"
[ "$("$build/vortan" --version | head -n 1)" = "vortan $(cd "$source" && sed -n '1s/^vortan (\([^)]*\)).*/\1/p' debian/changelog)" ] ||
    fail "--version: $("$build/vortan" --version)"
status=0
"$build/vortan" --window 2>"$work/window.err" || status=$?
[ "$status" = 2 ] &&
    [ "$(cat "$work/window.err")" = "vortan: this build has no window: it plays in the terminal alone (built with -DVORTAN_WINDOW=OFF)" ] ||
    fail "--window: status $status, $(cat "$work/window.err")"
help=$("$build/vortan" --help)
grep -q 'This build has neither the window nor a sound card' <<<"$help" ||
    fail "--help promises a sound device: $(tail -n 2 <<<"$help")"

DESTDIR=$work/root cmake --install "$build" >/dev/null
installed=$(cd "$work/root" && find . -type f | sort | tr '\n' ' ')
[ "$installed" = "./usr/games/vortan ./usr/share/doc/vortan/README.md ./usr/share/doc/vortan/doc/window.png ./usr/share/man/man6/vortan.6 " ] ||
    fail "installed: $installed"

start_game "$build/vortan"
reach_main_menu
send f
wait_for "VORTANem reapse finire ?"
send i
status=$(wait_for_exit)
[ "$status" = 0 ] || fail "exit status $status"
echo "terminal only: ok"
