#!/usr/bin/env bash
# The web page: builds the WebAssembly module with emscripten (the "web"
# preset, into build-web/) and assembles the static site in build-web/site/.
#   bash scripts/web.sh          build, then serve on http://127.0.0.1:8080/ until Ctrl-C
#   bash scripts/web.sh build    build only
#   bash scripts/web.sh test     build, then the browser tests (they compare with
#                                build/cli/quorvel-magic-cli, which must be built)
#   bash scripts/web.sh bench    build, then full runs in WebAssembly (filtered
#                                and exact), a 500,000-acre run in Chromium beside
#                                the native one, a plan of 10,001 lands beside
#                                --sweep, the site's size as transferred, what a
#                                first visit sends and how soon its first figures
#                                show
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

site=build-web/site

# emcc of Debian's emscripten finds its acorn only here under the machine's node.
export NODE_PATH=/usr/share/nodejs

npm_packages() {
  require_node
  # The lockfile decides; an unchanged lockfile installs nothing again.
  if [[ ! -d web/node_modules || web/package-lock.json -nt web/node_modules/.package-lock.json ]]; then
    (cd web && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

build_site() {
  npm_packages
  cmake --preset web > /dev/null
  cmake --build --preset web -j 2
  # The page's scripts and style bundled by esbuild under names with a hash
  # of their content, the module beside them, and the service worker with
  # the list of the site's files.
  node web/build_site.mjs build-web/web "$site"
}

case "${1:-serve}" in
  build)
    build_site
    ;;
  serve)
    build_site
    exec node web/serve.mjs "$site" 8080
    ;;
  test)
    build_site
    if [[ ! -x build/cli/quorvel-magic-cli ]]; then
      echo "web.sh: build/cli/quorvel-magic-cli is missing: build the native tree first" >&2
      exit 1
    fi
    (cd web && node --test --test-concurrency=1 test/)
    ;;
  bench)
    build_site
    # Full runs timed in WebAssembly itself, filtered and exact (node's fetch
    # cannot read the module's file: the glue reads it from the disk then).
    cmake --build --preset web -j 2 --target quorvel_module_runs
    node --no-experimental-fetch build-web/web/quorvel_module_runs.js
    node web/bench/web_bench.mjs "$site"
    ;;
  *)
    echo "usage: bash scripts/web.sh [build|serve|test|bench]" >&2
    exit 2
    ;;
esac
