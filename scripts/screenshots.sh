#!/usr/bin/env bash
# Renders the pictures of docs/screenshots/, the only script that writes
# there: the window's compact and expanded layouts, a run in progress and its
# result, the growth planner after a plan, a gub of 500,000 acres with its
# result, a plan far below it and its comparison, and the web page at a
# desktop's and a phone's size, with a comparison and with pinned settings
# (on a phone too).
# Runs the window in a virtual X display (Xvfb) where xvfb-run is installed,
# off screen otherwise. The tool is built in build/ with the "screenshots"
# preset; the page is built into build-web/ and pictured by its screenshots
# test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
build_dir=build

cmake --preset screenshots > /dev/null
cmake --build --preset screenshots -j "$(nproc)"

mkdir -p docs/screenshots
shots=(docs/screenshots/compact.png docs/screenshots/expanded.png
       docs/screenshots/running.png docs/screenshots/result.png
       docs/screenshots/planner.png docs/screenshots/result-500k.png
       docs/screenshots/planner-500k.png docs/screenshots/comparison.png)
# A desktop's screen: the planner and the comparison open as large as the
# screen allows, and at their own sizes on one of 1920 by 1080.
if command -v xvfb-run > /dev/null; then
  in_x_display 1920x1080 "$build_dir/tools/quorvel-magic-screenshot" "${shots[@]}"
else
  QT_QPA_PLATFORM=offscreen "$build_dir/tools/quorvel-magic-screenshot" "${shots[@]}"
fi
bash scripts/web.sh build
(cd web && QUORVEL_SCREENSHOTS="$PWD/../docs/screenshots" node --test test/screenshots.test.mjs)
echo "${shots[@]}" docs/screenshots/web-desktop.png docs/screenshots/web-phone.png \
  docs/screenshots/web-comparison.png docs/screenshots/web-pins.png docs/screenshots/web-phone-pins.png
