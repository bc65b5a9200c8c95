#!/usr/bin/env bash
# The menu entry and the AppStream metadata as installed pass their validators.
set -euo pipefail
source=$1
build=$2
desktop-file-validate "$build"/data/*.desktop
appstreamcli validate --no-net --pedantic "$source"/data/*.metainfo.xml
echo "menu entry: ok"
