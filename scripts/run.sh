#!/bin/bash
# Sets up, builds the release program and starts it.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$ROOT/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZORIM_TESTS=OFF -DZORIM_BENCH=OFF
cmake --build "$ROOT/build/release" -j "$JOBS" --target zorim
exec "$ROOT/build/release/src/app/zorim" "$@"
