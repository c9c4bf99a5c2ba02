#!/usr/bin/env bash
# Configures and builds the project into build/ (Release with debug info).
set -euo pipefail
cd "$(dirname "$0")/.."
# Everything on, also in a build directory configured otherwise before.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEL_WITH_GUI=ON -DQUORVEL_WITH_CLI=ON -DQUORVEL_WITH_BENCH=ON "$@" > /dev/null
cmake --build build -j "$(nproc)"
