#!/usr/bin/env bash
# The menu entry and the AppStream metadata pass their validators, the metadata names every
# version of debian/changelog, newest first, with the date of its entry, and its homepage and
# screenshot are at the project's address.
set -euo pipefail
source=$1
build=$2
desktop-file-validate "$build"/data/*.desktop
metadata=$(echo "$build"/data/*.metainfo.xml)
appstreamcli validate --no-net --pedantic "$metadata"

changelog=$(awk '/^vortan \(/ { version = substr($2, 2, length($2) - 2) }
                 /^ -- / { sub(/^.*>  /, ""); print version " " $0 }' "$source/debian/changelog" |
    while read -r version date; do echo "$version $(date -u -d "$date" +%F)"; done)
releases=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metadata")
[ -n "$changelog" ] && [ "$changelog" = "$releases" ] || {
    echo "FAIL: the metadata's releases ($releases) are not the changelog's ($changelog)" >&2
    exit 1
}
addresses=$(sed -n 's/.*<url type="homepage">\(.*\)<\/url>.*/\1/p; s/.*<image[^>]*>\(.*\)<\/image>.*/\1/p' "$metadata")
[ "$addresses" = "$VORTAN_HOMEPAGE_URL
$VORTAN_HOMEPAGE_URL/screenshots/window.png" ] || {
    echo "FAIL: the metadata's addresses are not at $VORTAN_HOMEPAGE_URL: $addresses" >&2
    exit 1
}
echo "menu entry: ok"
