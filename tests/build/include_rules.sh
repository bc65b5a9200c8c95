#!/usr/bin/env bash
# Each folder of the house says in the first line of its CMakeLists.txt what it may include
# ("# Includes: console devices ..."); every quoted include of its sources (and of subfolders
# without a CMakeLists.txt of their own) names a header in one of those folders (not in a
# folder below it) or one of those files. So the game
# includes no device, the picture no device, no edition another (but the native program, which
# holds the terminal and the window), and no shipped code the test twins.
set -euo pipefail
src=$1/src
status=0
cd "$src"
while IFS= read -r list; do
    folder=$(dirname "$list")
    read -r marker allowed <<<"$(head -n 1 "$list")"
    if [ "$marker" != "#" ] || [[ "$allowed" != Includes:* ]]; then
        echo "FAIL: $folder/CMakeLists.txt does not begin with '# Includes: ...'" >&2
        status=1
        continue
    fi
    read -r -a allowed <<<"${allowed#Includes:}"
    # the folder's own files, and those of subfolders that are no library of their own
    mapfile -t sources < <(find "$folder" \( -type d ! -path "$folder" -exec test -e '{}/CMakeLists.txt' \; -prune \) \
        -o -type f \( -name '*.h' -o -name '*.cpp' \) -print)
    for source in "${sources[@]}"; do
        while IFS= read -r included; do
            # its folder as dirname names it, without a process for each include
            if [[ "$included" == */* ]]; then folder_of=${included%/*}; else folder_of=.; fi
            ok=0
            for prefix in "${allowed[@]}"; do
                [[ "$included" == "$prefix" || "$folder_of" == "$prefix" ]] && ok=1
            done
            if [ "$ok" = 0 ]; then
                echo "FAIL: src/${source#./} includes \"$included\", which src/${folder#./} may not" >&2
                status=1
            fi
        done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$source")
    done
done < <(find . -name CMakeLists.txt | sort)
[ "$status" = 0 ] && echo "include rules: ok"
exit "$status"
