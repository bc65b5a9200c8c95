#!/usr/bin/env bash
# `cmake --install --prefix` puts the game anywhere, and the menu entry it installs starts the
# program where that install put it (a prefix with a space in it is quoted as the entry's rules
# ask); `make uninstall` then removes every file and the directories the install made, and
# leaves those that were there before with what else they hold.
set -euo pipefail
build=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DESTDIR
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
entry=share/applications/org.vortan.vortan.desktop

# prefix | the Exec line its entry must hold
while IFS='|' read -r prefix exec; do
    cmake --install "$build" --prefix "$prefix" >/dev/null
    [ -x "$prefix/games/vortan" ] || fail "no program in $prefix/games"
    [ -f "$prefix/$entry" ] || fail "no menu entry in $prefix"
    desktop-file-validate "$prefix/$entry"
    line=$(grep '^Exec=' "$prefix/$entry")
    [ "$line" = "Exec=$exec" ] || fail "$prefix: $line"
done <<LIST
$work/one|$work/one/games/vortan --window --user-saves
$work/two/a b|"$work/two/a b/games/vortan" --window --user-saves
LIST

root=$work/root
mkdir -p "$root/usr/share/applications"
touch "$root/usr/share/applications/other.desktop"
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
[ -f "$root/usr/$entry" ] || fail "no menu entry under DESTDIR"
grep -qx 'Exec=/usr/games/vortan --window --user-saves' "$root/usr/$entry" ||
    fail "under DESTDIR: $(grep '^Exec=' "$root/usr/$entry")"
DESTDIR=$root cmake --build "$build" --target uninstall >/dev/null
left=$(cd "$root" && find . | sort | tr '\n' ' ')
[ "$left" = ". ./usr ./usr/share ./usr/share/applications ./usr/share/applications/other.desktop " ] ||
    fail "after the uninstall: $left"
[ ! -e "$build/install_manifest.txt" ] || fail "the manifest stays after the uninstall"
echo "install and uninstall: ok"
