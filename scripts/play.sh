#!/usr/bin/env bash
# Builds the game (release) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target baseline
exec build/release/app/baseline "$@"
