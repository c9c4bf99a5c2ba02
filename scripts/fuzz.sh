#!/usr/bin/env bash
# Builds fuzz_run and fuzz_extended with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and fuzzes for SECONDS seconds of
# one core in all (default 60): two thirds of them whole runs, one third the
# software extended type against the x87 unit on fuzzed operands, the two
# side by side (a fuzzer keeps one core busy).
#
#   bash scripts/fuzz.sh            # what the test command runs
#   bash scripts/fuzz.sh 3600       # a longer local run
#
# The fuzzer starts from a scratch copy of fuzz/corpus/, so the repository's
# seeds stay a handful. Set QUORVEL_FUZZ_CORPUS to a directory of your own to
# keep what a long run learns between runs. A finding stops the run with a
# non-zero exit and leaves its input in build-fuzz/findings/; replay it with
#   ./build-fuzz/fuzz/fuzz_run build-fuzz/findings/<file>
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds == 0)); then
  echo "usage: scripts/fuzz.sh [SECONDS]  (a whole number of seconds, at least 1)" >&2
  exit 2
fi

ensure_setup
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz -j "$(nproc)"

# Scratch directories, removed at the end; a corpus of the caller's stays.
scratch=()
trap 'rm -rf "${scratch[@]}"' EXIT
corpus="${QUORVEL_FUZZ_CORPUS:-}"
if [[ -z "$corpus" ]]; then
  corpus="$(mktemp -d)"
  scratch+=("$corpus")
fi
mkdir -p "$corpus" build-fuzz/findings
cp fuzz/corpus/* "$corpus"/

# Every seed first, each within a budget far below the fuzzing timeout: a seed
# that once took most of those 30 s on a busy machine (a preset run refusing
# its candidates one by one) must stay quick.
./build-fuzz/fuzz/fuzz_run -timeout=5 fuzz/corpus/*

extended_seconds=$(( seconds / 3 > 0 ? seconds / 3 : 1 ))
run_seconds=$(( seconds - extended_seconds > 0 ? seconds - extended_seconds : 1 ))

# One operation per input, from an empty corpus of its own; -max_len: the
# layout of fuzz_extended.cpp reads no more bytes than this. Its lines go to
# a log, shown when it ends, so that they do not run through fuzz_run's.
extended_corpus="$(mktemp -d)"
scratch+=("$extended_corpus")
extended_log=build-fuzz/fuzz_extended.log
./build-fuzz/fuzz/fuzz_extended "$extended_corpus" \
  -max_total_time="$extended_seconds" -timeout=10 -max_len=29 -rss_limit_mb=2048 \
  -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 > "$extended_log" 2>&1 &
extended=$!

# -timeout: a single run ends in well under a second even on a busy machine
# (fuzz_case.h bounds the land for that); one that takes this long hangs.
# -max_len: the layout of fuzz_case.h reads no more bytes than this.
run_status=0
./build-fuzz/fuzz/fuzz_run "$corpus" \
  -max_total_time="$run_seconds" -timeout=30 -max_len=30 -rss_limit_mb=2048 \
  -dict=fuzz/run.dict -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 || run_status=$?

extended_status=0
wait "$extended" || extended_status=$?
cat "$extended_log"
if ((run_status != 0 || extended_status != 0)); then
  echo "fuzz: fuzz_run ended with $run_status, fuzz_extended with $extended_status;" \
    "the inputs are in build-fuzz/findings/" >&2
  exit 1
fi
