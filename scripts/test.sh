#!/bin/bash
# Sets up, builds the sanitizer test build and runs the whole test suite, then replays the parser
# fuzz targets over their stored corpora (deterministic: scripts/fuzz.sh). The window-manager
# tests run last, on an X server with openbox (scripts/wm-test-server.sh). At its end it prints
# the wall time of the build, of the check that each file compiles on its own, of ctest and of
# the fuzz replay.
set -euo pipefail
source "$(dirname "$0")/env.sh"
declare -A took=()
step_start=0
step() { step_start=$SECONDS; current="$1"; }
step_end() { took[$current]=$((SECONDS - step_start)); }
report() {
  local rc=${1:-$?}
  [ -n "${current:-}" ] && [ -z "${took[$current]:-}" ] && took[$current]="$((SECONDS - step_start)) (stopped)"
  [ -n "${includes_pid:-}" ] && kill "$includes_pid" 2>/dev/null
  echo "== times (wall seconds): setup ${took[setup]:--}, build ${took[build]:--}," \
    "includes ${took[includes]:--}, ctest ${took[ctest]:--}, fuzz replay ${took[fuzz]:--}; total $SECONDS"
  [ -n "${test_tmp:-}" ] && rm -rf "$test_tmp"
  exit $rc
}
trap report EXIT
step setup
bash "$ROOT/scripts/setup.sh"
step_end
step build
# clang builds the sanitizer build in about a third of GCC's time; -g1 (clang's line tables only)
# is enough debug information for the sanitizers' reports. Without optimisation the code compiles
# in half the time under the sanitizers, and the suite runs as fast: it waits on files and servers.
# Each library and test program compiles its files in batches (ZORIM_UNITY): half the compile time.
cmake -S "$ROOT" -B "$ROOT/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DZORIM_SANITIZE=ON -DZORIM_TESTS=ON -DZORIM_WERROR=ON -DZORIM_UNITY=ON
cmake --build "$ROOT/build/test" -j "$JOBS"
step_end
# The batches hide a missing include of a file behind the files before it: each file of a batch
# compiles alone too, for syntax only, with the precompiled Qt and standard headers (about eleven
# CPU minutes). It runs beside the tests, at the lowest priority: the tests spend much of their
# time waiting on servers, printer queues and the disk, and the check takes the cores they leave.
includes_log="$ROOT/build/test/include-check.log"
includes_start=$SECONDS
( rc=0; nice -n 19 bash "$ROOT/scripts/include-check.sh" "$ROOT/build/test" >"$includes_log" 2>&1 || rc=$?
  echo "rc=$rc" >>"$includes_log"; echo "took=$((SECONDS - includes_start))" >>"$includes_log" ) &
includes_pid=$!
# The servers' EXIT traps replace ours: report from the ctest step on by hand.
trap - EXIT
source "$ROOT/scripts/mariadb-test-server.sh"
source "$ROOT/scripts/mariadb-test-server.sh" --no-tls
source "$ROOT/scripts/cups-test-server.sh"
source "$ROOT/scripts/ftp-test-server.sh"
source "$ROOT/scripts/lighttpd-test-server.sh"
source "$ROOT/scripts/smtp-test-server.sh"
source "$ROOT/scripts/wm-test-server.sh"
servers_trap="$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")"
# (set +e: a failed run still stops its servers and prints its times)
trap "report_rc=\$?; set +e; ${servers_trap:+$servers_trap;} report \$report_rc" EXIT
export QT_QPA_PLATFORM=offscreen
# The tests' temporary folders (their database files) go to a memory file system where there is
# one: the same files, without waiting on the disk for each commit's sync.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  test_tmp="$(mktemp -d /dev/shm/zorim-test.XXXXXX)"
  # (the tests of a second OS account reach their own folders in it)
  chmod 711 "$test_tmp"
  export TMPDIR="$test_tmp"
fi
cd "$ROOT/build/test"
step ctest
# Twice as many tests as cores: about half of a test's time is spent waiting on a server, a
# printer queue or the disk.
# The programs the tests start take the test programs' sanitizer defaults too
# (tests/support/SanitizerDefaults.h).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"
# In the gate a skipped test fails its program (a skip passes without testing); every skip is
# written to the skip log, counted below (tests/support/GateRun.h).
export ZORIM_GATE=1 ZORIM_SKIP_LOG="$ROOT/build/test/skipped-tests.txt"
rm -f "$ZORIM_SKIP_LOG"
ctest_rc=0
ctest --output-on-failure -j "$((JOBS * 2))" --timeout 120 -LE '^wm$' "$@" || ctest_rc=$?
# The window-manager tests (label wm) one at a time on the X server with openbox: the window
# manager's placing and activating is what they look at, and no other test's window may take it.
ctest --output-on-failure --timeout 120 -L '^wm$' "$@" || ctest_rc=$?
step_end
skipped=0
[ -f "$ZORIM_SKIP_LOG" ] && skipped=$(grep -c . "$ZORIM_SKIP_LOG" || true)
echo "== skipped tests: $skipped (must be 0)"
[ "$skipped" -eq 0 ] || { sed 's/^/   skipped: /' "$ZORIM_SKIP_LOG"; ctest_rc=1; }
# Where the ctest time goes: its ten slowest suites (ctest's own record of each test's last time).
if [ -f Testing/Temporary/CTestCostData.txt ]; then
  echo "== ten slowest suites (seconds):"
  awk 'NF == 3 { printf "%8.1f  %s\n", $3, $1 }' Testing/Temporary/CTestCostData.txt | sort -rn | sed -n 1,10p
fi
step includes
wait "$includes_pid" || true
grep -vE '^(rc|took)=' "$includes_log"
includes_rc=$(sed -n 's/^rc=//p' "$includes_log")
took[includes]="$(sed -n 's/^took=//p' "$includes_log") (beside ctest; $((SECONDS - step_start)) after it)"
[ "$ctest_rc" -eq 0 ] || exit "$ctest_rc"
[ "${includes_rc:-1}" -eq 0 ] || exit "${includes_rc:-1}"
step fuzz
bash "$ROOT/scripts/fuzz.sh"
step_end
