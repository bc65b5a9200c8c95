#!/usr/bin/env bash
# The manual page is read without complaint by both manual readers, and every flag that
# --help names is described in it.
set -euo pipefail
page=$1/doc/vortan.6
build=$2

mandoc -Tlint -W warning "$page"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "FAIL: man --warnings: $warnings" >&2; exit 1; }

for flag in $("$build/vortan" --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -qF -- "${flag//-/\\-}" "$page" || { echo "FAIL: $flag is not in the manual page" >&2; exit 1; }
done
echo "manual page: ok"
