#!/usr/bin/env bash
# Renders the window in its compact and expanded layouts to
# docs/screenshots/compact.png and docs/screenshots/expanded.png.
# BUILD_DIR chooses the build directory (build/ by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"

if [[ ! -f "$build_dir/build.ninja" ]]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
fi
cmake --build "$build_dir" --target quorvel-magic-screenshot -j 2

mkdir -p docs/screenshots
# No display is needed: the window is drawn off screen.
QT_QPA_PLATFORM=offscreen "$build_dir/app/quorvel-magic-screenshot" \
  docs/screenshots/compact.png docs/screenshots/expanded.png
echo "docs/screenshots/compact.png docs/screenshots/expanded.png"
