#!/bin/bash
# Sets up, builds the release programs (the business program and every program it starts, such
# as the backup program beside it) and starts the business program.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$ROOT/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZORIM_TESTS=OFF -DZORIM_BENCH=OFF
cmake --build "$ROOT/build/release" -j "$JOBS"
exec "$ROOT/build/release/src/app/zorim" "$@"
