#!/usr/bin/env bash
# Checks the Debian packages a task needs and installs the missing ones: directly as root,
# through sudo where that works without a password, otherwise it prints the one apt-get line
# to run and stops.
#   install-deps.sh          building and running the game
#   install-deps.sh --test   also the unit and end-to-end tests and the fuzzers
#   install-deps.sh --deb    also building and checking the Debian package
#   install-deps.sh --web    also building the web edition
#   install-deps.sh --list [OPTION]   prints the missing packages one a line, installs nothing
# --test covers the web edition and its browser test too, whose npm packages it installs
# from tests/web/package-lock.json.
# Never inside a package build (DEB_BUILD_OPTIONS or DESTDIR set), nor with VORTAN_NO_DEPS=1:
# there the build dependencies are the packager's business, and apt-get is not to be called.
set -euo pipefail

if [ -n "${DEB_BUILD_OPTIONS:-}" ] || [ -n "${DESTDIR:-}" ] || [ "${VORTAN_NO_DEPS:-}" = 1 ]; then
    exit 0
fi

# One package per line, so that additions merge cleanly.
build_packages=(
    g++
    cmake
    make
    pkg-config
    libncurses-dev  # ncursesw, the terminal
    libsdl2-dev     # the sound card
    libasound2-dev  # the terminal's sound card, on ALSA alone
    librsvg2-bin    # the icon's PNG sizes, drawn from its SVG at build time
    fonts-pc        # the PC glyphs of the pixel picture
    libfreetype-dev # rasterises them at build time
)
test_packages=(
    libgtest-dev
    libpng-dev         # the golden frames of the pixel picture
    tmux               # end-to-end tests in a real terminal
    xvfb               # the window's end-to-end test on a virtual X display,
    xdotool            # typed into with real X key events
    imagemagick        # and compared by screenshot
    openbox            # a window manager, for full screen and closing the window
    clang              # the fuzz targets
    locales            # the end-to-end test in a Latin-1 locale makes one
    libclang-rt-dev    # the libFuzzer runtime that goes with the default clang
    mandoc             # the manual page's checks
    man-db
    appstream          # the checks of the menu entry and the metadata
    desktop-file-utils
)
web_packages=(
    emscripten # the compiler to WebAssembly
    nodejs     # which emcc runs on
    googletest # the source of GoogleTest, compiled with em++ for the tests that node runs
)
browser_test_packages=(
    chromium # the browser the web edition's test drives, headless
)
# npm installs the test's driver of the browser; some builds of nodejs bring their own npm,
# which Debian's package would conflict with.
command -v npm >/dev/null || browser_test_packages+=(npm)
deb_packages=(
    libgtest-dev # the package build runs the unit tests
    libpng-dev   # and their golden frames
    debhelper
    dpkg-dev
    build-essential # which dpkg-buildpackage asks for beside the package's own
    lintian # the checks of the built package
    appstream
    desktop-file-utils
)

list_only=false
if [ "${1:-}" = --list ]; then
    list_only=true
    shift
fi
packages=("${build_packages[@]}")
case "${1:-}" in
--test) packages+=("${test_packages[@]}" "${web_packages[@]}" "${browser_test_packages[@]}") ;;
--web) packages+=("${web_packages[@]}") ;;
--deb) packages+=("${deb_packages[@]}") ;;
"") ;;
*)
    echo "install-deps.sh: unknown option '$1'" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$p")
    fi
done

# The browser test's driver (puppeteer-core, which downloads no browser) as the lock file
# pins it; again only when what is installed differs from the lock.
install_npm_packages() {
    [ "${1:-}" = "--test" ] || return 0
    local web_tests
    web_tests="$(cd "$(dirname "$0")/../tests/web" && pwd)"
    local stamp="$web_tests/node_modules/.installed-lock.json"
    if ! cmp -s "$web_tests/package-lock.json" "$stamp" 2>/dev/null; then
        (cd "$web_tests" && npm ci --no-audit --no-fund --loglevel=error)
        cp "$web_tests/package-lock.json" "$stamp"
    fi
}

if $list_only; then
    [ ${#missing[@]} -eq 0 ] || printf '%s\n' "${missing[@]}"
    exit 0
fi
if [ ${#missing[@]} -eq 0 ]; then
    install_npm_packages "${1:-}"
    exit 0
fi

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
install_npm_packages "${1:-}"
