#!/usr/bin/env bash
# Builds the Debian package quorvel-magic_<version>_<architecture>.deb from
# the default build in build/ (optimised with debug information, which the
# package strips, as Debian builds its own packages), and the command line
# for Windows, quorvel-magic-cli-<version>-windows-x86_64.zip, from the
# "windows" preset's build in build-windows/ (the .exe, the licence, the
# notices of the runtime linked into it and a short read-me in Czech and
# English, packaging/windows/README.txt). The builds' progress goes to
# stderr; stdout has two lines, the package's path, then the zip's.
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

# A text file as Windows' Notepad reads it best: lines ending in CR LF, and
# UTF-8 said by a byte order mark where the text is not plain ASCII.
windows_text() {
  local from="$1" to="$2" version="$3"
  if grep -qP '[^\x00-\x7F]' "$from"; then printf '\xef\xbb\xbf' > "$to"; else : > "$to"; fi
  sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$from" >> "$to"
}

# The zip for Windows: everything at its top, as "Extract all" puts it into
# a folder named after the zip.
windows_zip() {
  local version zip staging
  cmake --preset windows > /dev/null
  cmake --build --preset windows -j "$(nproc)"
  version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)"
  zip="build/quorvel-magic-cli-$version-windows-x86_64.zip"
  staging=build-windows/zip
  rm -rf "$staging" "$zip"
  mkdir -p "$staging"
  x86_64-w64-mingw32-strip -o "$staging/quorvel-magic-cli.exe" build-windows/cli/quorvel-magic-cli.exe
  windows_text packaging/windows/README.txt "$staging/README.txt" "$version"
  windows_text LICENSE "$staging/LICENSE.txt" "$version"
  # The mingw-w64 runtime and winpthreads are linked into the .exe; their
  # licences ask for their notices to come with it (Debian's record of them).
  windows_text /usr/share/doc/mingw-w64-common/copyright "$staging/THIRD-PARTY-NOTICES.txt" \
    "$version"
  (cd "$staging" && zip -q -X -D "$OLDPWD/$zip" quorvel-magic-cli.exe README.txt LICENSE.txt \
    THIRD-PARTY-NOTICES.txt)
  echo "$zip" >&3
}

echo "${packages[0]}" >&3
windows_zip
