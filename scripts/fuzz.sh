#!/bin/bash
# The parser fuzz targets under clang's libFuzzer (a small build of their own in build/fuzz).
#
#   scripts/fuzz.sh                  replay: each target runs every input of its stored corpus
#                                    (tests/fuzz/corpus/<target>, saved findings included) and then
#                                    a fixed number of mutations from a fixed seed. The same tree
#                                    gives the same answer on every machine; the test gate runs this.
#   scripts/fuzz.sh --explore SECS   open-ended search, SECS seconds per target, for developers.
#                                    New inputs go to build/fuzz/corpus/<target>; a crash, a broken
#                                    invariant or a slow input is left in build/fuzz/findings. Add
#                                    what it finds to tests/fuzz/corpus/<target> with its fix.
#
# The targets run side by side, JOBS at a time. FUZZ_TARGETS narrows the targets (space-separated
# names), FUZZ_RUNS the replay's mutations.
set -euo pipefail
source "$(dirname "$0")/env.sh"
MODE=replay
EXPLORE_SECONDS=0
if [ "${1:-}" = "--explore" ]; then
  MODE=explore
  EXPLORE_SECONDS="${2:?--explore needs the seconds per target}"
fi
RUNS="${FUZZ_RUNS:-4000}"
SEED=1
BUILD="$ROOT/build/fuzz"
CXX_BIN="${FUZZ_CXX:-clang++}"
TARGETS="${FUZZ_TARGETS:-cp949 ini layout dates numbers headerfooter formula xlsx xls relayanswer estimatelayout}"
cmake -S "$ROOT/tests/fuzz" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$CXX_BIN" \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$BUILD" -j "${JOBS:-2}"
mkdir -p "$BUILD/findings"
# A slow input is a finding too. Each input of a bounded parser runs in microseconds, so this limit
# is far from any honest input on any machine; a planted slow one takes minutes and fails alike.
COMMON=(-timeout=30 -rss_limit_mb=2048 -print_final_stats=0)
# One target, its output to its log; the failure shown after all have run.
run_target() {
  local target="$1" stored="$ROOT/tests/fuzz/corpus/$1" log="$BUILD/fuzz_$1.log" fresh="" corpus
  # A legacy workbook is a compound file of 512-byte sectors: its smallest file is over 4 KB.
  local maxlen=4096 runs="$RUNS"
  # A legacy workbook is read by the helper zorim-xlsread in a child process (FreeXL over-reads and
  # crashes on some damaged files, found by this target and kept in its corpus): every input starts
  # that helper, so the replay runs the stored inputs without mutations.
  [ "$target" = xls ] && maxlen=8192 runs=0
  local args=()
  if [ "$MODE" = replay ]; then
    # New units go to a fresh folder, so the stored corpus alone decides what runs.
    fresh="$(mktemp -d)"
    echo "fuzz_$target: replay of $(ls "$stored" | wc -l) stored inputs and $runs mutations"
    args=(-seed="$SEED" -runs="$runs" -max_len=$maxlen "${COMMON[@]}" -artifact_prefix="$BUILD/findings/${target}-"
      "$fresh" "$stored")
  else
    corpus="$BUILD/corpus/$target"
    mkdir -p "$corpus"
    cp -n "$stored/"* "$corpus/" 2>/dev/null || true
    echo "fuzz_$target: explore ${EXPLORE_SECONDS}s"
    args=(-max_total_time="$EXPLORE_SECONDS" -max_len=$maxlen "${COMMON[@]}" -artifact_prefix="$BUILD/findings/${target}-"
      "$corpus")
  fi
  local rc=0
  ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$BUILD/fuzz_$target" "${args[@]}" >"$log" 2>&1 || rc=$?
  [ -n "$fresh" ] && rm -rf "$fresh"
  echo "$rc" >"$BUILD/fuzz_$target.rc"
}
# The targets side by side, as many at a time as there are jobs: each has its own seed, corpus,
# log and scratch folder, so the answer is the same in any order.
for target in $TARGETS; do
  rm -f "$BUILD/fuzz_$target.rc"
  while [ "$(jobs -rp | wc -l)" -ge "${JOBS:-2}" ]; do wait -n || true; done
  run_target "$target" &
done
wait
status=0
for target in $TARGETS; do
  if [ "$(cat "$BUILD/fuzz_$target.rc" 2>/dev/null || echo none)" != 0 ]; then
    echo "fuzz_$target FAILED, see $BUILD/fuzz_$target.log" >&2
    tail -40 "$BUILD/fuzz_$target.log" >&2
    status=1
  fi
done
exit $status
