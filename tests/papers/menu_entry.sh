#!/usr/bin/env bash
# The menu entry and the AppStream metadata pass their validators, and the metadata names
# every version of debian/changelog, newest first, with the date of its entry.
set -euo pipefail
source=$1
build=$2
desktop-file-validate "$build"/data/*.desktop
appstreamcli validate --no-net --pedantic "$source"/data/*.metainfo.xml

changelog=$(awk '/^vortan \(/ { version = substr($2, 2, length($2) - 2) }
                 /^ -- / { sub(/^.*>  /, ""); print version " " $0 }' "$source/debian/changelog" |
    while read -r version date; do echo "$version $(date -u -d "$date" +%F)"; done)
releases=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' \
    "$source"/data/*.metainfo.xml)
[ -n "$changelog" ] && [ "$changelog" = "$releases" ] || {
    echo "FAIL: the metadata's releases ($releases) are not the changelog's ($changelog)" >&2
    exit 1
}
echo "menu entry: ok"
