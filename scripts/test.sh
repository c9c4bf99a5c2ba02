#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. This is what CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
ensure_setup
# Every source formatted as .clang-format says (seconds; clang-tidy runs on
# request: bash scripts/lint.sh --tidy).
bash scripts/lint.sh
bash scripts/build.sh
# The window's tests need no display: the preset runs them offscreen, each in
# a process of its own and all together in one, shuffled.
ctest --preset default -j "$(nproc)"
# The web page in headless Chromium: its figures, plans and links against
# the command line just built.
bash scripts/web.sh test
# Every test has a readable name, the same on every build: no parameter
# printed as bytes, no GetParam() text, no address.
if ctest --preset default -N | grep -E 'byte object|GetParam\(\)|0x[0-9a-fA-F]{4,}'; then
  echo "test.sh: the test names above are not readable or change between builds" >&2
  exit 1
fi
# The optimiser and the command line cross-built for ARM64 (the software
# extended type), tested under qemu, and its figures equal to this build's.
bash scripts/aarch64_check.sh
# The Debian package, made of the build above: installed, checked from PATH,
# the menu entry, the metadata and the man pages, and removed again.
bash scripts/package_check.sh
# F2 in a real X display (Xvfb): the growth planner opens, the main window
# stays where it is.
bash scripts/x_display_check.sh
# The tests again under AddressSanitizer + UndefinedBehaviorSanitizer and the
# threading tests under ThreadSanitizer, then a minute of fuzzing whole runs.
bash scripts/sanitizers.sh
bash scripts/fuzz.sh 60
