#!/usr/bin/env bash
# The command line on Windows: cross-builds the core libraries (arithmetic to formats),
# the platform core and quorvel-magic-cli.exe with mingw-w64 (the "windows"
# preset, the x87 arithmetic, and "windows-soft", the software type), runs
# each .exe under wine64, and compares it with this machine's command line
# (build/, from scripts/build.sh) on the cross table (tests/cli_cross_check.cpp):
# every field of every run's JSON, the text under a Czech and a plain locale
# ("1:36,917" and "1:36.917"), the refusals and a full disk, with the same
# exit codes and lines. Before the table, the platform layer's own Windows
# tests (tests/windows/) run under wine as a Czech user.
#
#   bash scripts/windows_check.sh
#
# Wine runs with a prefix of its own in build-windows/ (its C: drive and
# registry; nothing in the home folder), its standard input closed (it would
# otherwise wait on a terminal's), and its own notes off (WINEDEBUG=-all) so
# that the program's standard error is the program's. One wine server serves
# the whole table and is ended at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ! -x build/cli/quorvel-magic-cli ]]; then
  echo "windows_check: build/cli/quorvel-magic-cli is missing; run scripts/build.sh first" >&2
  exit 1
fi

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$PWD/build-windows/wine-prefix"
export WINEDEBUG=-all

start=$SECONDS
for preset in windows windows-soft; do
  cmake --preset "$preset" > /dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
done
cmake --build build --target cli_cross_check -j "$(nproc)"
built=$SECONDS

# The server first, then one run of the program that makes the prefix (the
# first time) and starts wine's own services, both with nothing of this
# script's output: a service started by a run of the table would hold that
# run's pipes open, and every row would wait for the service to end.
mkdir -p "$WINEPREFIX"
"$wineserver" --persistent < /dev/null > /dev/null 2>&1
trap '"$wineserver" --kill 2> /dev/null || true' EXIT
if ! "$wine" build-windows/cli/quorvel-magic-cli.exe --version \
  < /dev/null > build-windows/wine-start.log 2>&1; then
  cat build-windows/wine-start.log >&2
  echo "windows_check: wine64 could not start the command line" >&2
  exit 1
fi
prepared=$SECONDS

# The platform layer's Windows side on its own: the whole-file save, thread
# priorities, and the numbers of a Czech user's locale.
LC_ALL=cs_CZ.UTF-8 "$wine" build-windows/tests/windows_platform_tests.exe --gtest_brief=1 <&-
# In a console (wine makes one of a terminal: script(1) gives it one), the
# text goes out in UTF-16, so the Czech letters reach the screen whole, and
# the Czech race name comes in whole from the command line.
console="$(LC_ALL=cs_CZ.UTF-8 script -qec \
  "$wine build-windows/cli/quorvel-magic-cli.exe --acres 10000 --race Skřet" /dev/null \
  < /dev/null | tr -d '\r')"
for line in "Mágové : 63269" "Laboratoře : 17" "Tato síla odpovídá poměru nazbrojení 1:24,611 ."; do
  if [[ "$console" != *"$line"* ]]; then
    echo "windows_check: the console does not show \"$line\":" >&2
    echo "$console" >&2
    exit 1
  fi
done
tested=$SECONDS

for preset in windows windows-soft; do
  exe="$PWD/build-$preset/cli/quorvel-magic-cli.exe"
  arithmetic=x87
  [[ "$preset" == windows-soft ]] && arithmetic=software
  version="$("$wine" "$exe" --version <&-)"
  if [[ "$version" != *"(80-bit extended arithmetic: $arithmetic)" ]]; then
    echo "windows_check: build-$preset says \"$version\", not the $arithmetic arithmetic" >&2
    exit 1
  fi
  QUORVEL_FOREIGN_CLI="$wine $exe" ./build/tests/cli_cross_check --gtest_brief=1 <&-
done

echo "windows_check: built in $((built - start)) s, wine ready in $((prepared - built)) s," \
  "the platform tests in $((tested - prepared)) s," \
  "both Windows command lines equal to this machine's in $((SECONDS - tested)) s"
