#!/usr/bin/env bash
# Builds the Debian package quorvel-magic_<version>_<architecture>.deb from
# the default build in build/ (optimised with debug information, which the
# package strips, as Debian builds its own packages). The build's progress
# goes to stderr; the package's path is the one line on stdout.
#
#   bash scripts/package.sh
#   sudo apt-get install ./build/quorvel-magic_<version>_amd64.deb
#
# Only what the package needs is built here; a build that has everything
# already (the test command's) is packaged as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
exec 3>&1 1>&2

ensure_setup
cmake --preset default > /dev/null
cmake --build --preset default -j "$(nproc)" --target quorvel_install_files

rm -f build/quorvel-magic_*.deb
if ! (cd build && cpack -G DEB > cpack.log 2>&1); then
  cat build/cpack.log >&2
  exit 1
fi

shopt -s nullglob
packages=(build/quorvel-magic_*_"$(dpkg --print-architecture)".deb)
if ((${#packages[@]} != 1)); then
  echo "package: expected one quorvel-magic_<version>_<architecture>.deb, found ${#packages[@]}" >&2
  cat build/cpack.log >&2
  exit 1
fi
echo "${packages[0]}" >&3
