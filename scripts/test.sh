#!/bin/bash
# Sets up, builds the sanitizer test build and runs the whole test suite.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$ROOT/scripts/setup.sh"
# clang builds the sanitizer build in about a third of GCC's time.
cmake -S "$ROOT" -B "$ROOT/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DZORIM_SANITIZE=ON -DZORIM_TESTS=ON
cmake --build "$ROOT/build/test" -j "$JOBS"
source "$ROOT/scripts/mariadb-test-server.sh"
source "$ROOT/scripts/cups-test-server.sh"
export QT_QPA_PLATFORM=offscreen
cd "$ROOT/build/test"
ctest --output-on-failure -j "$JOBS" --timeout 120 "$@"
# The parsers under libFuzzer for a few seconds each (a build of its own).
bash "$ROOT/scripts/fuzz.sh"
