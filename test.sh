#!/usr/bin/env bash
# Builds every program and runs the tests. `./test.sh sanitize` runs them under ASan and UBSan,
# together with short bounded fuzz runs of the text decoders.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
preset=release
[ "${1:-}" = "sanitize" ] && preset=sanitize
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The fuzz runs go first, so that the test runner's summary closes the output.
if [ "$preset" = "sanitize" ] && [ -x tools/fuzz.sh ]; then
  tools/fuzz.sh
fi
ctest --preset "$preset"
