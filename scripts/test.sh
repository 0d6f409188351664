#!/usr/bin/env bash
# Builds the game and its tests and runs them. Pass a preset (release, asan); release is the default.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --preset "$preset"
