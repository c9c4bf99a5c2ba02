#!/usr/bin/env bash
# Builds the tests with sanitizers and runs them; any report fails the run.
#
#   bash scripts/sanitizers.sh          # both stages, as the test command runs them
#   bash scripts/sanitizers.sh asan     # AddressSanitizer + UndefinedBehaviorSanitizer only
#   bash scripts/sanitizers.sh tsan     # ThreadSanitizer only
#
# asan: every test executable (the targets named *_tests, the window's tests
#       included when the window builds) in build-asan/, all of ctest, the
#       window's tests all in one process (a process each would pay for a
#       toolkit start-up under the sanitizers every time). The packaging
#       checks read files, not our code, and run with the default build.
# tsan: the threading tests without Qt in build-tsan/, ctest -L threading.
#       Debian's Qt is not built with ThreadSanitizer, so the window's tests
#       run under the asan stage only.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=("$@")
if ((${#stages[@]} == 0)); then stages=(asan tsan); fi
jobs="$(nproc)"

# The test executables a configured build directory offers. Only these are
# built: the program, the screenshot tool and the benchmarks are not needed.
test_targets() {
  ninja -C "$1" -t targets all | sed -n 's/^\([A-Za-z0-9_-]*_tests\): phony$/\1/p' |
    grep -v '^cmake_'
}

build_tests() {
  local dir="$1"
  local targets
  mapfile -t targets < <(test_targets "$dir")
  if ((${#targets[@]} == 0)); then
    echo "sanitizers: no test targets in $dir" >&2
    exit 1
  fi
  echo "sanitizers: building ${targets[*]} in $dir"
  cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
}

run_asan() {
  # Without Qt (or while the window does not configure) the stage still
  # covers the optimiser, the threading and the command line.
  if ! cmake --preset asan > build-asan.configure.log 2>&1; then
    echo "sanitizers: the window does not configure here; asan stage without it" >&2
    tail -5 build-asan.configure.log >&2
    cmake --preset asan -DQUORVEL_WITH_GUI=OFF > /dev/null
  fi
  rm -f build-asan.configure.log
  build_tests build-asan

  # Leak checks cover the window's tests too. Offscreen, Qt leaves nothing
  # behind that LeakSanitizer reports; under a real X display libdbus does,
  # and scripts/lsan.supp suppresses that one library (see the file). The
  # preset sets the sanitizers' options.
  ctest --preset asan -j "$jobs"
}

run_tsan() {
  cmake --preset tsan > /dev/null
  echo "sanitizers: building threading_tests in build-tsan"
  cmake --build --preset tsan -j "$jobs"
  ctest --preset tsan -j "$jobs"
}

for stage in "${stages[@]}"; do
  case "$stage" in
    asan) run_asan ;;
    tsan) run_tsan ;;
    *) echo "usage: scripts/sanitizers.sh [asan] [tsan]" >&2; exit 2 ;;
  esac
done
