#!/usr/bin/env bash
# The README's first steps hold to the tree: the clone line names the project's repository as
# CMake names it, every `make` target they list is one of the Makefile's, and the package
# files they install are those of debian/changelog's version.
set -euo pipefail
source=$1
readme=$source/README.md
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

clone=$(grep '^git clone ' "$readme")
[ "$clone" = "git clone $VORTAN_REPOSITORY_URL vortan && cd vortan" ] ||
    fail "the README's clone line is not at $VORTAN_REPOSITORY_URL: $clone"

targets=$(sed -n '/^```$/,/^```$/s/^make \{0,1\}\([a-z-]*\) .*#.*/\1/p' "$readme" | sort -u)
[ -n "$targets" ] || fail "no make commands in the README"
for target in $targets; do
    make -C "$source" -n -q "$target" >/dev/null 2>&1 || [ $? = 1 ] ||
        fail "the README offers 'make $target', which the Makefile does not have"
done

version=$(sed -n '1s/^vortan (\([^)]*\)).*/\1/p' "$source/debian/changelog")
named=$(grep -o 'vortan\(-window\)\{0,1\}_[0-9][^_]*_' "$readme" | sort -u | tr '\n' ' ')
[ "$named" = "vortan-window_${version}_ vortan_${version}_ " ] ||
    fail "the README's packages are not of version $version: $named"
echo "readme: ok"
