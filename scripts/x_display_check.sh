#!/usr/bin/env bash
# F2 in a real X display: runs the planner check in a virtual X display
# (Xvfb) with Qt's X11 platform, where a key press travels the way a
# player's does. BUILD_DIR chooses the build directory (build/ by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
build_dir="${BUILD_DIR:-build}"
cmake --build "$build_dir" --target planner_x_display_check
in_x_display 1280x1024 "$build_dir/tests/gui/planner_x_display_check"
