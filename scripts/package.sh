#!/usr/bin/env bash
# Builds the Debian package quorvel-magic_<version>_amd64.deb from a clean
# Release build in build-package/. The build's progress goes to stderr; the
# package's path is the one line on stdout.
#
#   bash scripts/package.sh
#   sudo apt-get install ./build-package/quorvel-magic_<version>_amd64.deb
#
# Only the two programs and what the install rules take are built, not the
# tests or the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
exec 3>&1 1>&2

bash scripts/setup.sh
rm -rf build-package
# The "package" preset: a Release build for /usr without tests or
# benchmarks. It skips the install's dependency on every target, so cpack
# installs what quorvel_install_files built instead of building all first.
cmake --preset package > /dev/null
cmake --build --preset package -j "$(nproc)"

if ! (cd build-package && cpack -G DEB > cpack.log 2>&1); then
  cat build-package/cpack.log >&2
  exit 1
fi

shopt -s nullglob
packages=(build-package/quorvel-magic_*_"$(dpkg --print-architecture)".deb)
if ((${#packages[@]} != 1)); then
  echo "package: expected one quorvel-magic_<version>_<architecture>.deb, found ${#packages[@]}" >&2
  cat build-package/cpack.log >&2
  exit 1
fi
echo "${packages[0]}" >&3
