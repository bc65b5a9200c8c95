#!/usr/bin/env bash
# Builds the fuzz targets with clang (in build-fuzz/) and runs each from its committed corpus
# in fuzz/corpus/<target>/.
#   bash bench/fuzz.sh [seconds]   searches each target for that long (20), keeping what it
#                                  finds in build-fuzz/corpus-<target>/
#   bash bench/fuzz.sh --check     a fixed number of runs each, from a fixed seed, as `make test`
#                                  does: a target that does not build, has no corpus or
#                                  crashes fails
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
check_runs=20000

targets=()
for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTAN_FUZZ=ON \
    -DVORTAN_TESTS=OFF -DVORTAN_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target "${targets[@]}" >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for name in "${targets[@]}"; do
    seeds="fuzz/corpus/$name"
    [ -d "$seeds" ] || { echo "fuzz: $name has no corpus in $seeds" >&2; exit 1; }
    if [ "${1:-}" = --check ]; then
        # New inputs go to the first directory, a scratch one: the committed corpus stays.
        mkdir -p "$scratch/$name"
        if ! "build-fuzz/$name" -seed=1 -runs="$check_runs" -max_len=4096 \
            -artifact_prefix="$scratch/" "$scratch/$name" "$seeds" >"$scratch/$name.log" 2>&1; then
            tail -n 30 "$scratch/$name.log" >&2
            echo "fuzz: $name failed on its corpus (seed 1, $check_runs runs)" >&2
            exit 1
        fi
        echo "fuzz $name: $check_runs runs, ok"
    else
        seconds=${1:-20}
        corpus="build-fuzz/corpus-$name"
        mkdir -p "$corpus"
        echo "== $name: ${seconds} s"
        "build-fuzz/$name" -max_total_time="$seconds" -max_len=4096 "$corpus" "$seeds" 2>&1 |
            tail -n 3
    fi
done
