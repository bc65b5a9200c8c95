#!/usr/bin/env bash
# Measures what the README's first steps install on a fresh minimal Debian 12: it bootstraps
# bookworm (debootstrap's minbase) into a folder and asks apt there, as root in a chroot, what
# each step would install, and prints the packages, the download and the disk space that
# apt's summary names ("After this operation"). The steps: the Debian packages of the game
# (build-deb/, from `make deb`; skipped when missing) on the bare system, then `git` and
# `make` installed for real, then on top of them what scripts/install-deps.sh would install
# for `make`/`make play`, `make test` and `make deb`, exactly as it installs them (with apt's
# recommended packages). It takes a few minutes and the network, and runs in no test.
#   measure-installs.sh [FOLDER]   FOLDER, new or empty (by default a new one under /var/tmp),
#                                  is removed afterwards unless KEEP=1
# MIRROR and SECURITY name the archives; by default the first of this machine's own sources.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || {
    echo "measure-installs.sh: debootstrap and chroot need root" >&2
    exit 2
}
command -v debootstrap >/dev/null || {
    echo "measure-installs.sh: needs debootstrap (apt-get install debootstrap)" >&2
    exit 2
}

# The first archive of the machine's sources whose address ends as given (debian or
# debian-security), in the one-line or the deb822 form.
machine_archive() {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
        grep -oE "^(deb|URIs:)[[:space:]]+(\[[^]]*\][[:space:]]+)?[a-z]+://[^[:space:]]*/$1/?([[:space:]]|$)" |
        grep -oE "[a-z]+://[^[:space:]]*" | head -n 1 || true
}
mirror=${MIRROR:-$(machine_archive debian)}
security=${SECURITY:-$(machine_archive debian-security)}
mirror=${mirror:-http://deb.debian.org/debian}
security=${security:-http://deb.debian.org/debian-security}

folder=${1:-$(mktemp -d /var/tmp/vortan-measure.XXXXXX)}
# Never a folder with something in it, which the removal afterwards would take along.
if [ -n "$(ls -A "$folder" 2>/dev/null)" ]; then
    echo "measure-installs.sh: $folder is not empty" >&2
    exit 2
fi
mkdir -p "$folder"
root=$folder/root
cleanup() {
    mountpoint -q "$root/proc" && umount "$root/proc"
    [ "${KEEP:-}" = 1 ] || rm -rf "$folder"
}
trap cleanup EXIT

echo "bootstrapping bookworm (minbase) from $mirror into $root ..." >&2
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$folder/debootstrap.log" 2>&1 || {
    tail -n 20 "$folder/debootstrap.log" >&2
    exit 1
}
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
SOURCES
mount -t proc proc "$root/proc"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -qq
echo "a minimal system: $(in_root dpkg-query -W -f='${Status}\n' | grep -c 'ok installed') packages, $(du -shx "$root" | cut -f1)" >&2

# One row of the table from apt's summary of an install: what, new packages, download, disk.
row() {
    local what=$1 summary=$2 count download disk
    count=$(sed -n 's/.* \([0-9]\+\) newly installed.*/\1/p' <<<"$summary")
    [ -n "$count" ] || {
        echo "measure-installs.sh: apt installs nothing for $what: $summary" >&2
        exit 1
    }
    download=$(sed -n 's/^Need to get \([^ /]* [kMG]*B\).*/\1/p' <<<"$summary")
    disk=$(sed -n 's/^After this operation, \([^ ]* [kMG]*B\) of additional disk space.*/\1/p' <<<"$summary")
    printf '| %s | %s | %s | %s |\n' "$what" "${count:-0}" "${download:--}" "${disk:--}"
}
# apt's summary of an install it is told not to carry out.
asked() { in_root apt-get install --assume-no "$@" 2>&1 || true; }

echo "| step | new packages | download | disk space |"
echo "|---|---|---|---|"
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
terminal=build-deb/vortan_${version}_$arch.deb
window=build-deb/vortan-window_${version}_$arch.deb
if [ -f "$terminal" ] && [ -f "$window" ]; then
    cp "$terminal" "$window" "$root/tmp/"
    row "the package vortan, on the bare system" "$(asked "/tmp/${terminal##*/}")"
    row "vortan-window with vortan, on the bare system" "$(asked "/tmp/${terminal##*/}" "/tmp/${window##*/}")"
else
    echo "(no packages in build-deb/ for version $version: run make deb first to measure them)" >&2
fi

summary=$(in_root apt-get install -y git make 2>&1)
row "git and make" "$summary"
cp scripts/install-deps.sh "$root/tmp/install-deps.sh"
for step in "make, make play|" "make test|--test" "make deb|--deb"; do
    mapfile -t packages < <(in_root bash /tmp/install-deps.sh --list "${step#*|}")
    row "${step%|*}, after git and make" "$(asked "${packages[@]}")"
done
if [ -d tests/web/node_modules ]; then
    echo "make test's npm packages (tests/web/node_modules here): $(du -sh tests/web/node_modules | cut -f1)" >&2
fi
