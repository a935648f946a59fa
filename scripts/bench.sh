#!/bin/bash
# Builds the release benchmarks and runs them all.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$ROOT/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZORIM_TESTS=OFF -DZORIM_BENCH=ON
cmake --build "$ROOT/build/bench" -j "$JOBS"
export QT_QPA_PLATFORM=offscreen
for b in "$ROOT"/build/bench/bench/bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
