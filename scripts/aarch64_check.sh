#!/usr/bin/env bash
# The figures on a machine without the x87 unit: cross-builds the optimiser,
# the command line and their tests for ARM64 Linux (the "aarch64" preset, the
# software extended type), runs the tests under qemu-aarch64, and compares the
# ARM64 command line with this machine's (build/, from scripts/build.sh) field
# by field on a table of runs (tests/cli_cross_check.cpp).
#
#   bash scripts/aarch64_check.sh
#
# The test binaries run whole under the emulator, each split into one shard
# a core (the emulator runs a program on one core), the shards side by side:
# ctest --preset aarch64 runs the same tests one process apiece, which the
# emulator's start-up makes twice as long. Left out, as in that preset: the
# two tests that count scientists one at a time over whole runs (minutes
# under the emulator; the native builds run them).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ! -x build/cli/quorvel-magic-cli ]]; then
  echo "aarch64_check: build/cli/quorvel-magic-cli is missing; run scripts/build.sh first" >&2
  exit 1
fi

start=$SECONDS
cmake --preset aarch64 > /dev/null
cmake --build --preset aarch64 -j "$(nproc)"
built=$SECONDS

emulator=(qemu-aarch64 -L /usr/aarch64-linux-gnu)
version="$("${emulator[@]}" build-aarch64/cli/quorvel-magic-cli --version)"
if [[ "$version" != *"(80-bit extended arithmetic: software)" ]]; then
  echo "aarch64_check: the ARM64 command line says \"$version\", not the software arithmetic" >&2
  exit 1
fi

shards="$(nproc)"
shard_logs=()
shard_pids=()
# A test program under the emulator as SHARDS processes at once, each with its
# share of the tests and a log of its own: PROGRAM, then its options.
start_shards() {
  local program="$1" index log
  shift
  for ((index = 0; index < shards; index++)); do
    log="build-aarch64/$(basename "$program").shard-$index.log"
    GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX="$index" \
      "${emulator[@]}" "$program" --gtest_brief=1 "$@" > "$log" 2>&1 &
    shard_logs+=("$log")
    shard_pids+=("$!")
  done
}
start_shards build-aarch64/tests/optimiser_tests \
  --gtest_filter='-*FullRunEquivalence*:*FastEqualsLiteralOnARandomSampleOfCandidates*'
start_shards build-aarch64/tests/cli_tests
failed=0
for index in "${!shard_pids[@]}"; do
  if ! wait "${shard_pids[$index]}"; then
    cat "${shard_logs[$index]}" >&2
    echo "aarch64_check: ${shard_logs[$index]%.log} failed under qemu" >&2
    failed=1
  fi
done
((failed == 0)) || exit 1
grep -h '^\[  PASSED  \]' "${shard_logs[@]}"
tested=$SECONDS

cmake --build build --target cli_cross_check -j "$(nproc)"
QUORVEL_FOREIGN_CLI="${emulator[*]} $PWD/build-aarch64/cli/quorvel-magic-cli" \
  ./build/tests/cli_cross_check --gtest_brief=1

echo "aarch64_check: built in $((built - start)) s, tests under qemu in $((tested - built)) s," \
  "the ARM64 command line equal to this machine's in $((SECONDS - tested)) s"
