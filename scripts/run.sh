#!/usr/bin/env bash
# The first command: installs what the window and the command line need to be
# built and run (none of the workshop's test frameworks, compilers for other
# machines, browser or emulator: bash scripts/test.sh installs those), builds
# the two programs optimised (the "release" preset, into build-release/) and
# starts the window. It prints a line for each stage; what the stages print
# themselves goes to build-release/run.log, shown when one of them fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

mkdir -p build-release
log=build-release/run.log
: > "$log"

# Runs one stage with its output in the log, and says on one line what it did
# and in how long; a failure shows the stage's own lines (without the build's
# progress lines) and stops the script.
stage() {
  local what="$1" start=$SECONDS
  shift
  printf 'run.sh: %s ...' "$what"
  echo "== $what" >> "$log"
  if ! "$@" >> "$log" 2>&1; then
    echo " failed after $((SECONDS - start)) s:"
    sed -n "/^== $what\$/,\$p" "$log" | tail -n +2 | grep -v -E '^\[[0-9]+/[0-9]+\] ' | tail -n 60 || true
    echo "run.sh: $what failed (the whole output: $log)" >&2
    exit 1
  fi
  echo " done in $((SECONDS - start)) s"
}

stage "installing what the window and the command line need" ensure_setup program
stage "configuring the release build" cmake --preset release
stage "building the window and the command line" cmake --build --preset release -j "$(nproc)"
echo "run.sh: starting the window (the command line: build-release/cli/quorvel-magic-cli)"
exec ./build-release/app/quorvel-magic
