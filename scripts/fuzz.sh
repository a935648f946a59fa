#!/bin/bash
# Builds the parser fuzz targets with clang's libFuzzer (build/fuzz) and runs each for a few
# seconds on its seed corpus: FUZZ_SECONDS per target (default 5). A crash or a broken
# invariant fails the script and leaves the input in build/fuzz/findings.
set -euo pipefail
source "$(dirname "$0")/env.sh"
SECONDS_EACH="${FUZZ_SECONDS:-5}"
BUILD="$ROOT/build/fuzz"
CXX_BIN="${FUZZ_CXX:-clang++}"
cmake -S "$ROOT/tests/fuzz" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$CXX_BIN" \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$BUILD" -j "${JOBS:-2}"
mkdir -p "$BUILD/findings"
status=0
for target in cp949 ini layout dates numbers headerfooter formula; do
  corpus="$BUILD/corpus/$target"
  mkdir -p "$corpus"
  cp -n "$ROOT/tests/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
  echo "fuzz_$target: ${SECONDS_EACH}s"
  if ! ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$BUILD/fuzz_$target" \
      -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -artifact_prefix="$BUILD/findings/${target}-" -print_final_stats=0 "$corpus" \
      >"$BUILD/fuzz_$target.log" 2>&1; then
    echo "fuzz_$target FAILED, see $BUILD/fuzz_$target.log" >&2
    tail -40 "$BUILD/fuzz_$target.log" >&2
    status=1
  fi
done
exit $status
