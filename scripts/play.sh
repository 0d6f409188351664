#!/usr/bin/env bash
# Builds the game (release) and starts it in a window. Only what building and
# playing need is installed; the tests and benchmarks are left out of this
# configuration (scripts/test.sh puts them back).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release -DBASELINE_BUILD_TESTS=OFF -DBASELINE_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release --target baseline
exec build/release/app/baseline "$@"
