#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. This is what CI runs.
# At the end it prints how long each stage took.
#   bash scripts/test.sh           every stage
#   bash scripts/test.sh --quick   the edit-and-test loop: the build, its tests
#                                  and the web page's tests, nothing else
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *)
    echo "usage: bash scripts/test.sh [--quick]" >&2
    exit 2
    ;;
esac

stage_times=()
# Runs one stage of the tests and notes its time; a failure stops the run.
stage() {
  local name="$1" start=$SECONDS
  shift
  "$@"
  stage_times+=("$(printf '  %-44s %5d s' "$name" $((SECONDS - start)))")
}

# Every test has a readable name, the same on every build: no parameter
# printed as bytes, no GetParam() text, no address. Every test the build
# registers, the window's each alone too.
check_test_names() {
  if ctest --test-dir build -N | grep -E 'byte object|GetParam\(\)|0x[0-9a-fA-F]{4,}'; then
    echo "test.sh: the test names above are not readable or change between builds" >&2
    return 1
  fi
}

stage "setup" ensure_setup
if ! $quick; then
  # Every source formatted as .clang-format says (seconds; clang-tidy runs on
  # request: bash scripts/lint.sh --tidy).
  stage "format check" bash scripts/lint.sh
fi
stage "build" bash scripts/build.sh
# The window's tests need no display: the preset runs them offscreen, all in
# one process, shuffled (docs/testing.md: running one again by itself).
stage "tests" ctest --preset default -j "$(nproc)"
stage "test names" check_test_names
# The web page in headless Chromium: its figures, plans and links against
# the command line just built.
stage "web page (build and browser tests)" bash scripts/web.sh test
if $quick; then
  echo "test.sh --quick: the build, its tests and the web page's passed in $SECONDS s" \
    "(the other stages did not run)"
  printf '%s\n' "${stage_times[@]}"
  exit 0
fi
# The optimiser and the command line cross-built for ARM64 (the software
# extended type), tested under qemu, and its figures equal to this build's.
stage "ARM64 under qemu" bash scripts/aarch64_check.sh
# The command line cross-built for Windows (x87 and software arithmetic),
# run under wine64, and its figures, texts, refusals and failures equal to
# this build's.
stage "Windows under wine" bash scripts/windows_check.sh
# The Debian package, made of the build above: installed, checked from PATH,
# the menu entry, the metadata and the man pages, and removed again.
stage "Debian package" bash scripts/package_check.sh
# F2 in a real X display (Xvfb): the growth planner opens, the main window
# stays where it is.
stage "real X display" bash scripts/x_display_check.sh
# The tests again under AddressSanitizer + UndefinedBehaviorSanitizer and the
# threading tests under ThreadSanitizer, then a minute of fuzzing whole runs.
stage "AddressSanitizer" bash scripts/sanitizers.sh asan
stage "ThreadSanitizer" bash scripts/sanitizers.sh tsan
stage "fuzzing" bash scripts/fuzz.sh 60

echo "test.sh: every stage passed in $SECONDS s"
printf '%s\n' "${stage_times[@]}"
