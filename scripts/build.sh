#!/usr/bin/env bash
# Configures and builds the project into build/ (the "default" preset:
# everything, Release with debug info). Extra arguments go to the configure
# step, e.g. -DQUORVEL_WITH_BENCH=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default "$@" > /dev/null
cmake --build --preset default -j "$(nproc)"
