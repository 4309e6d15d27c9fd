#!/usr/bin/env bash
# Formats the C++ sources with the project's .clang-format; --check only reports.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h' | grep -v '^build/' || true)
[ -z "$files" ] && exit 0
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror $files
  echo "format: clean"
else
  clang-format -i $files
fi
