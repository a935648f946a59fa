#!/bin/bash
# Takes pictures of the whole screen of a working day under Xvfb with a window manager
# (openbox), at 1600x1000: the main window at its first start, the schedule, a new product, a
# find box after a click and typing, and lists of fixed-width columns.
# Usage: scripts/screenshot-workday.sh [folder]   (default build/)
set -euo pipefail
source "$(dirname "$0")/env.sh"
out="$(realpath -m "${1:-$ROOT/build}")"
mkdir -p "$out"
cmake --build "$ROOT/build/test" -j2 --target test_shell
command -v openbox >/dev/null || { echo "openbox is not installed" >&2; exit 1; }
ZORIM_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
  xvfb-run -a -s "-screen 0 1600x1000x24" bash -c \
  'openbox & wm=$!; sleep 1; "$0" --gtest_filter="WorkdayShots.*"; rc=$?; kill $wm; exit $rc' \
  "$ROOT/build/test/tests/shell/test_shell"
echo "saved into $out"
