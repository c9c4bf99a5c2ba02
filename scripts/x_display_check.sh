#!/usr/bin/env bash
# The window in a real X display: runs the checks in a virtual X display
# (Xvfb) with Qt's X11 platform, where a key press travels the way a
# player's does and the file dialog is the one a player gets: F2 opens the
# planner; the save dialog speaks Czech, keeps answering at /proc/ and
# leaves the home folder as it was. BUILD_DIR chooses the build directory
# (build/ by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
build_dir="${BUILD_DIR:-build}"
cmake --build "$build_dir" --target planner_x_display_check save_dialog_x_display_check
in_x_display 1280x1024 "$build_dir/tests/gui/planner_x_display_check"
in_x_display 1280x1024 "$build_dir/tests/gui/save_dialog_x_display_check"
