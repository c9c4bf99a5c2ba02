#!/usr/bin/env bash
# The code's form and its bug-prone spots:
#
#   bash scripts/lint.sh          # clang-format: every file formatted as .clang-format says
#   bash scripts/lint.sh --tidy   # and clang-tidy's checks of .clang-tidy on every source
#
# The format check takes seconds and runs in the test command; clang-tidy
# needs the build's compile commands (scripts/build.sh) and takes many minutes
# on two cores, so it runs on request.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "lint: the files above are not formatted; run: clang-format -i <file>" >&2
  exit 1
fi
echo "lint: ${#sources[@]} files formatted as .clang-format says"

if [[ "${1:-}" == "--tidy" ]]; then
  # Every source the build compiles (the fuzzer's need clang's fuzzing flags).
  run-clang-tidy -quiet -p build "$PWD/(app|bench|cli|differential|optimiser|packaging|platform|tests)/"
fi
