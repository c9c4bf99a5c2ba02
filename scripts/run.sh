#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvel Magic.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
ensure_setup
bash scripts/build.sh
exec ./build/app/quorvel-magic
