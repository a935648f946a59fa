#!/bin/bash
# Checks that every C++ file of the tree is formatted as .clang-format says (no file changed).
# Usage: scripts/format-check.sh        (scripts/format-check.sh --fix formats them in place)
set -euo pipefail
source "$(dirname "$0")/env.sh"
cd "$ROOT"
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
fi
