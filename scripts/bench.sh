#!/usr/bin/env bash
# Builds the release preset and runs every benchmark in bench/ (rally_stats,
# a tool that prints match statistics, is run by hand). Arguments are passed
# to each benchmark, e.g. --benchmark_filter=Match.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
cmake --preset release >/dev/null
cmake --build --preset release
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for bench in build/release/bench/*; do
  [[ -f $bench && -x $bench && ${bench##*/} != rally_stats ]] || continue
  echo "== ${bench##*/}"
  "$bench" "$@"
done
