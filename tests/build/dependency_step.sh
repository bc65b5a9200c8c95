#!/usr/bin/env bash
# The dependency step installs what a task needs and stays out of package builds. Every
# package is made to look missing, and apt-get and npm only write down what they were asked
# for; the script runs from a copy of its part of the tree, so npm works on that copy.
set -euo pipefail
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
mkdir -p "$fake/tree/scripts" "$fake/tree/tests/web"
cp "$1/scripts/install-deps.sh" "$fake/tree/scripts/"
cp "$1/tests/web/package-lock.json" "$fake/tree/tests/web/"
script=$fake/tree/scripts/install-deps.sh
printf '#!/bin/sh\nexit 1\n' >"$fake/dpkg-query"
printf '#!/bin/sh\necho "$*" >>"%s/apt-get.log"\n' "$fake" >"$fake/apt-get"
printf '#!/bin/sh\necho "npm $*" >>"%s/apt-get.log"\nmkdir -p node_modules\n' "$fake" >"$fake/npm"
printf '#!/bin/sh\necho 0\n' >"$fake/id" # as root, so apt-get is called directly
chmod +x "$fake"/*

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
run() { # the environment's settings, then the script's arguments
    rm -f "$fake/apt-get.log"
    env -u DEB_BUILD_OPTIONS -u DESTDIR -u VORTAN_NO_DEPS PATH="$fake:$PATH" "$@" >/dev/null
}
asked() { grep "^install" "$fake/apt-get.log" 2>/dev/null || true; }

run bash "$script"
asked | grep -qw libncurses-dev || fail "building: $(asked)"
asked | grep -qw tmux && fail "building asks for the test tools: $(asked)"
run bash "$script" --test
asked | grep -qw tmux || fail "--test: $(asked)"
asked | grep -qw libgtest-dev || fail "--test: $(asked)"
grep -q "^npm ci" "$fake/apt-get.log" || fail "--test installs no npm packages"
run bash "$script" --web
asked | grep -qw googletest || fail "--web: $(asked)"
run bash "$script" --deb
asked | grep -qw debhelper || fail "--deb: $(asked)"

for setting in DEB_BUILD_OPTIONS=nocheck DESTDIR=/tmp/stage VORTAN_NO_DEPS=1; do
    run env "$setting" bash "$script" --test
    [ ! -e "$fake/apt-get.log" ] || fail "$setting: apt-get was called: $(cat "$fake/apt-get.log")"
done
echo "dependency step: ok"
