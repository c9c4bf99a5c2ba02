#!/usr/bin/env bash
# F2 in a real X display: runs the planner check in a virtual X display
# (Xvfb) with Qt's X11 platform, where a key press travels the way a
# player's does. BUILD_DIR chooses the build directory (build/ by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
cmake --build "$build_dir" --target planner_x_display_check
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build_dir/tests/gui/planner_x_display_check"
