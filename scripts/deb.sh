#!/usr/bin/env bash
# The Debian packages, built from a copy of the tree in build-deb/ so that dpkg-buildpackage
# writes its results there rather than beside the tree: vortan, the game in the terminal, and
# vortan-window, its SDL module (the window and the sound) with the menu entry.
#   deb.sh build   build-deb/vortan_VERSION_ARCH.deb and vortan-window_VERSION_ARCH.deb, the
#                  unit tests run on the way (not with VORTAN_DEB_NOCHECK=1)
#   deb.sh check   builds them unless both are newer than every file of the tree, then
#                  lintian, desktop-file-validate and appstreamcli on them, and together the
#                  same files as `make install DESTDIR=...` with the prefix /usr
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-deb
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
packages=(vortan vortan-window)
deb() { echo "$out/$1_${version}_$arch.deb"; }

build() {
    rm -rf "$out"
    mkdir -p "$out/vortan-$version"
    tar --exclude=./.git --exclude='./build*' --exclude=./Testing --exclude=node_modules -cf - . |
        tar -xf - -C "$out/vortan-$version"
    (
        cd "$out/vortan-$version"
        export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=${JOBS:-$(nproc)}}"
        # VORTAN_DEB_NOCHECK=1: the unit tests have run already (CI runs them in make test,
        # under the sanitizers), so the package build neither builds nor runs them again.
        if [ "${VORTAN_DEB_NOCHECK:-}" = 1 ]; then DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS nocheck"; fi
        dpkg-buildpackage -us -uc -b
    )
    for package in "${packages[@]}"; do echo "built $(deb "$package")"; done
}

# Whether both packages exist and are newer than every file of the tree that git tracks or
# would track (changes since the last commit and new files included), so that a check after
# `make deb` does not build them again.
packages_up_to_date() {
    local package newest
    for package in "${packages[@]}"; do [ -f "$(deb "$package")" ] || return 1; done
    command -v git >/dev/null && git rev-parse --git-dir >/dev/null 2>&1 || return 1
    newest=$(git ls-files -z --cached --others --exclude-standard | xargs -0 stat -c %Y 2>/dev/null | sort -n | tail -n 1)
    for package in "${packages[@]}"; do
        [ "$(stat -c %Y "$(deb "$package")")" -gt "$newest" ] || return 1
    done
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

check() {
    if packages_up_to_date; then
        echo "checking the packages built before: $(deb vortan) $(deb vortan-window)"
    else
        build
    fi
    local package
    for package in "${packages[@]}"; do lintian --fail-on error,warning "$(deb "$package")"; done
    local root=$out/root
    rm -rf "$root"
    mkdir -p "$root"
    for package in "${packages[@]}"; do dpkg-deb -x "$(deb "$package")" "$root/$package"; done
    local game=$root/vortan/usr/games/vortan
    [ -x "$game" ] || fail "no /usr/games/vortan in vortan"
    [ "$("$game" --version | head -n 1)" = "vortan $version" ] ||
        fail "the packaged game does not run or names another version"
    desktop-file-validate "$root"/vortan-window/usr/share/applications/*.desktop
    appstreamcli validate --no-net --pedantic "$root"/vortan-window/usr/share/metainfo/*.metainfo.xml

    # The terminal game pulls in no SDL and holds nothing of the window; the window's package
    # goes with the very same build of the game.
    local depends
    depends=$(dpkg-deb -f "$(deb vortan)" Depends)
    ! grep -qiE 'sdl|freetype' <<<"$depends" || fail "vortan depends on $depends"
    (cd "$root/vortan" && ! find . -name '*.so' -o -name '*.desktop' -o -path '*/icons/*' -o -path '*/metainfo/*' | grep .) ||
        fail "vortan holds a part of the window"
    dpkg-deb -f "$(deb vortan-window)" Depends | grep -qF "vortan (= $version)" ||
        fail "vortan-window does not depend on this vortan: $(dpkg-deb -f "$(deb vortan-window)" Depends)"

    # The terminal game alone sends the player who asks for the window to its package; with
    # both installed the window's module is found (and here, without a display, says so).
    local status=0 said
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --window --mute 2>&1) || status=$?
    [ "$status" = 2 ] && [ "$said" = "vortan: the window comes with the vortan-window package, which is not installed" ] ||
        fail "--window without vortan-window: status $status, $said"
    mkdir "$root/both"
    cp -a "$root/vortan/." "$root/vortan-window/." "$root/both"
    status=0
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR \
        "$root/both/usr/games/vortan" --window --mute 2>&1) || status=$?
    [ "$status" = 2 ] && [ "$said" = "vortan: cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)" ] ||
        fail "--window with both packages: status $status, $said"
    # The packaged program and its modules each link the C++ runtime statically, as the test
    # build does not: closing the window, whose request the SDL module hands back across the
    # seam, ends the game as Ctrl+C does, and the terminal's sound comes through the ALSA module
    # without SDL.
    bash tests/e2e/window_close.sh "$root/both/usr/games/vortan" >/dev/null
    bash tests/e2e/terminal_libraries.sh "$root/both/usr/games/vortan" >/dev/null

    # A plain build installed with DESTDIR holds the packages' files together, each in one of
    # them, less what debhelper adds to each (the copyright file, the changelog and lintian's
    # overrides).
    local plain=$out/plain
    cmake -S . -B "$plain/build" -DCMAKE_BUILD_TYPE=Release -DVORTAN_TESTS=OFF \
        -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
    cmake --build "$plain/build" -j "${JOBS:-$(nproc)}" >/dev/null
    DESTDIR=$PWD/$plain/root cmake --install "$plain/build" >/dev/null
    diff -u <(for package in "${packages[@]}"; do
        (cd "$root/$package" && find . -type f ! -path "./usr/share/doc/$package/copyright" \
            ! -path "./usr/share/doc/$package/changelog*" ! -path ./usr/share/lintian/overrides/$package |
            sed 's/\.gz$//')
    done | sort) <(cd "$plain/root" && find . -type f | sort) ||
        fail "the packages and 'make install' install different files"
    echo "package checks: ok"
}

case "${1:-}" in
build) build ;;
check) check ;;
*)
    echo "usage: deb.sh build|check" >&2
    exit 2
    ;;
esac
