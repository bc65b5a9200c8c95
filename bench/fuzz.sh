#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   bash bench/fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTAN_FUZZ=ON \
    -DVORTAN_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" >/dev/null
for target in build-fuzz/*_fuzz; do
    [ -x "$target" ] || continue
    corpus="build-fuzz/corpus-$(basename "$target")"
    mkdir -p "$corpus"
    echo "== $(basename "$target"): ${seconds} s"
    "$target" -max_total_time="$seconds" -max_len=4096 "$corpus" 2>&1 | tail -n 3
done
