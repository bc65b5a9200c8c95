#!/usr/bin/env bash
# Checks the Debian packages that building, playing and testing need, and installs the
# missing ones: directly as root, through sudo where that works without a password,
# otherwise it prints the one apt-get line to run and stops.
set -euo pipefail

packages=(g++ cmake make pkg-config libncurses-dev libsdl2-dev libgtest-dev libgmock-dev tmux)
if [ "${1:-}" = "--test" ]; then
    # the fuzz targets are built with clang and its libFuzzer runtime
    packages+=(clang libclang-rt-dev) # the runtime that goes with the default clang
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

install_line="apt-get install -y ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    runner=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    runner=(sudo -n)
else
    echo "Missing packages: ${missing[*]}" >&2
    if command -v sudo >/dev/null; then
        echo "Install them with:  sudo apt-get update && sudo $install_line" >&2
    else
        echo "Install them as root with:  apt-get update && $install_line" >&2
    fi
    exit 1
fi
echo "Installing: ${missing[*]}"
# sudo resets the environment, so the setting goes on apt-get's own command line.
"${runner[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${runner[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
