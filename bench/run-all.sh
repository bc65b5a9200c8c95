#!/usr/bin/env bash
# Runs every benchmark against a Release build directory and prints its figures.
#   bash bench/run-all.sh build
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
for program in "$build"/*_bench; do
    [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program"
done
for script in bench/*_bench.sh; do
    echo "== $(basename "$script")"
    bash "$script" "$build/vortan"
done
# The web edition's figures, when its pages are built (make web web-test-page).
if [ -f build-web/vortan.wasm ] && [ -f build-web-test/vortan.wasm ]; then
    echo "== web_bench.mjs"
    node bench/web_bench.mjs build-web build-web-test
fi
