#!/usr/bin/env bash
# The window in a real X display: runs the checks in a virtual X display
# (Xvfb) with Qt's X11 platform, where a key press travels the way a
# player's does and the file dialog is the one a player gets: F2 opens the
# planner and F3 the comparison; the save dialog speaks Czech, keeps answering at /proc/ and
# leaves the home folder as it was; a Wayland variable left behind by an
# ended session ends the program with its one line, or, where the X server
# answers, lets it start there. BUILD_DIR chooses the build directory
# (build/ by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
build_dir="${BUILD_DIR:-build}"
cmake --build "$build_dir" --target companion_x_display_check save_dialog_x_display_check \
  quorvel-magic
in_x_display 1280x1024 "$build_dir/tests/gui/companion_x_display_check"
in_x_display 1280x1024 "$build_dir/tests/gui/save_dialog_x_display_check"

# The window started with a stale WAYLAND_DISPLAY (no compositor behind it),
# with the environment given: exit code 1, nothing on stdout, and one line
# on stderr that names the desktop session ("grafické prostředí") and the
# command line.
refused_in_one_line() {
  local window="$1" out err code=0
  shift
  out="$(mktemp)"
  err="$(mktemp)"
  env "$@" WAYLAND_DISPLAY=wayland-9 "$window" > "$out" 2> "$err" || code=$?
  local lines stdout_bytes message
  lines="$(wc -l < "$err")"
  stdout_bytes="$(wc -c < "$out")"
  message="$(cat "$err")"
  rm -f "$out" "$err"
  if [[ "$code" != 1 || "$lines" != 1 || "$stdout_bytes" != 0 ||
        "$message" != *"grafické prostředí"*"quorvel-magic-cli"* ]]; then
    echo "stale Wayland check ($*): exit code $code, $lines line(s) on stderr:" >&2
    echo "$message" >&2
    return 1
  fi
}

# With the X server answering, a Wayland session's stale variable leaves Qt
# to fall back to X11: the window shows. Polled, up to 30 s.
starts_on_x() {
  local window="$1" pid
  env XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-9 "$window" &
  pid=$!
  for _ in $(seq 150); do
    if ! kill -0 "$pid" 2> /dev/null; then
      local code=0
      wait "$pid" || code=$?
      echo "stale Wayland check: the window ended before it showed, exit code $code" >&2
      return 1
    fi
    if xwininfo -root -tree | grep -qF "Kvornová Optimalizace Magický Síly"; then
      kill "$pid"
      wait "$pid" || true
      return 0
    fi
    sleep 0.2
  done
  echo "stale Wayland check: no window within 30 s" >&2
  kill "$pid"
  return 1
}

stale_wayland_check() {
  local window="$1"
  refused_in_one_line "$window" -u DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
  refused_in_one_line "$window" -u DISPLAY QT_QPA_PLATFORM=wayland
  refused_in_one_line "$window" QT_QPA_PLATFORM=wayland
  starts_on_x "$window"
  echo "stale Wayland check: refused in one line with exit code 1 without an X server or" \
    "where Wayland is asked for; started on the X server of a Wayland session"
}
in_x_display 1280x1024 bash -c \
  "$(declare -f refused_in_one_line starts_on_x stale_wayland_check); \
   stale_wayland_check '$build_dir/app/quorvel-magic'"
