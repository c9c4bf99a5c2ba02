#!/usr/bin/env bash
# Installs the Debian packages the project needs, and skips everything
# already there, so a second run takes a moment.
#
#   bash scripts/setup.sh           the workshop: everything the project builds, tests,
#                                   packages and runs with (the test command's), and the
#                                   Czech locale the tests run under
#   bash scripts/setup.sh program   only what the window and the command line need to be
#                                   built (the "release" preset) and run (scripts/run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

scope="${1:-workshop}"

# The two programs, built and run.
program_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # Qt Charts' CMake package needs Qt's OpenGL one, which qt6-charts-dev does not pull in
  qt6-charts-dev libqt6opengl6-dev
  # Qt's own texts in Czech (the file dialog, the message boxes' buttons)
  qt6-translations-l10n
  # the window asks the X server or the Wayland compositor whether it is
  # there before Qt starts
  libxcb1-dev libwayland-dev
  nlohmann-json3-dev
  # the window's typeface
  fonts-texgyre fontconfig
  # the command line's man page is written from its --help (packaging/)
  help2man
)

# Beside them, everything the tests, the checks, the benchmarks, the package
# and the web page take.
workshop_packages=(
  build-essential
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  xvfb xauth x11-utils
  locales
  dpkg-dev file man-db desktop-file-utils appstream lintian
  # the ARM64 cross build and its emulator (scripts/aarch64_check.sh)
  g++-aarch64-linux-gnu qemu-user
  # the Windows cross build (its posix threads are what std::thread needs),
  # wine to run it (scripts/windows_check.sh), and the zip it is shipped in
  g++-mingw-w64-x86-64-posix wine64 zip unzip
  # the web page: the optimiser in WebAssembly, and the browser its tests
  # drive
  emscripten chromium
)

case "$scope" in
  program) packages=("${program_packages[@]}") ;;
  workshop)
    packages=("${program_packages[@]}" "${workshop_packages[@]}")
    # The web page's JavaScript packages come through npm. A machine that has
    # a node of its own (a newer one, from nodesource) keeps it: Debian's npm
    # would conflict with it. Elsewhere Debian's node 18 and npm do.
    if ! command -v npm > /dev/null; then
      packages+=(nodejs npm)
    fi
    ;;
  *)
    echo "usage: bash scripts/setup.sh [program|workshop]" >&2
    exit 2
    ;;
esac

# The ratio's decimal comma is seen only under a real Czech locale: the tests
# and a player's desktop run under cs_CZ.UTF-8. locale-gen rebuilds every
# locale listed in /etc/locale.gen, so the locale is listed there rather than
# built on its own, and a later locale-gen keeps it.
generate_czech_locale() {
  if locale -a 2>/dev/null | grep -qix 'cs_CZ\.utf-\?8'; then return; fi
  echo "Generating the cs_CZ.UTF-8 locale"
  if grep -qE '^#[[:space:]]*cs_CZ\.UTF-8 UTF-8' /etc/locale.gen; then
    as_root sed -i -E 's/^#[[:space:]]*(cs_CZ\.UTF-8 UTF-8)/\1/' /etc/locale.gen
  elif ! grep -qE '^cs_CZ\.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'cs_CZ.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen > /dev/null
  fi
  as_root locale-gen > /dev/null
}

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [[ "$scope" == workshop ]]; then generate_czech_locale; fi
