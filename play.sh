#!/usr/bin/env bash
# Builds the release game and starts it in a window. Options go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target muster
exec build/release/muster "$@"
