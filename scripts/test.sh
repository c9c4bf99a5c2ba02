#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. This is what CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
# The window's tests need no display.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
# The Debian package: built, installed, checked from PATH, the menu entry,
# the metadata and the man pages, and removed again.
bash scripts/package_check.sh
# The tests again under AddressSanitizer + UndefinedBehaviorSanitizer and the
# threading tests under ThreadSanitizer, then a minute of fuzzing whole runs.
bash scripts/sanitizers.sh
bash scripts/fuzz.sh 60
