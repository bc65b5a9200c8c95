#!/usr/bin/env bash
# The Debian package, built from a copy of the tree in build-deb/ so that dpkg-buildpackage
# writes its results there rather than beside the tree.
#   deb.sh build   build-deb/vortan_VERSION_ARCH.deb, the unit tests run on the way
#   deb.sh check   lintian, desktop-file-validate and appstreamcli on the built package, and
#                  the same files as `make install DESTDIR=...` with the prefix /usr
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-deb
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb=$out/vortan_${version}_$arch.deb

build() {
    rm -rf "$out"
    mkdir -p "$out/vortan-$version"
    tar --exclude=./.git --exclude='./build*' --exclude=./Testing --exclude=node_modules -cf - . |
        tar -xf - -C "$out/vortan-$version"
    (
        cd "$out/vortan-$version"
        export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=${JOBS:-$(nproc)}}"
        dpkg-buildpackage -us -uc -b
    )
    echo "built $deb"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

check() {
    [ -f "$deb" ] || fail "$deb is missing: run 'make deb' first"
    lintian --fail-on error,warning "$deb"
    local root=$out/root
    rm -rf "$root"
    dpkg-deb -x "$deb" "$root"
    [ -x "$root/usr/games/vortan" ] || fail "no /usr/games/vortan"
    [ "$("$root/usr/games/vortan" --version | head -n 1)" = "vortan $version" ] ||
        fail "the packaged game does not run or names another version"
    desktop-file-validate "$root"/usr/share/applications/*.desktop
    appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml

    # A plain build installed with DESTDIR holds the package's files, less what debhelper adds
    # (the copyright file and the changelog).
    local plain=$out/plain
    cmake -S . -B "$plain/build" -DCMAKE_BUILD_TYPE=Release -DVORTAN_TESTS=OFF \
        -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
    cmake --build "$plain/build" -j "${JOBS:-$(nproc)}" >/dev/null
    DESTDIR=$PWD/$plain/root cmake --install "$plain/build" >/dev/null
    diff -u <(cd "$root" && find . -type f ! -name copyright ! -name 'changelog*' | sed 's/\.gz$//' | sort) \
        <(cd "$plain/root" && find . -type f | sort) ||
        fail "the package and 'make install' install different files"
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
