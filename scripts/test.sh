#!/usr/bin/env bash
# Builds the game and its tests and runs them. Pass a preset (release, asan); release is the default.
# ctest runs one case per process; each test executable is then run whole as well, so a
# test that depends on what an earlier one left behind is caught.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
scripts/install-deps.sh --tests
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset "$preset"
if [[ $preset == asan ]]; then
  # The leak checker of g++ 12 misreads the dynamic TLS that the GL driver's libraries
  # load and crashes scanning it (the same as the test preset); none of ours lives there.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
for test in "build/$preset"/tests/test_*; do
  [[ -f $test && -x $test ]] || continue
  echo "whole run: ${test##*/}"
  "$test" --gtest_brief=1
done
