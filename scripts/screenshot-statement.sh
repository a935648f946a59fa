#!/bin/bash
# Takes a picture of the statement issuing window with ticked rows under Xvfb.
# Usage: scripts/screenshot-statement.sh [folder]   (default build/)
set -euo pipefail
source "$(dirname "$0")/env.sh"
out="$(realpath -m "${1:-$ROOT/build}")"
mkdir -p "$out"
cmake --build "$ROOT/build/test" -j2 --target test_print_statements
ZORIM_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  "$ROOT/build/test/tests/print/statements/test_print_statements" --gtest_filter='StatementScreenshot.*'
echo "saved $out/statement-issue-ticked.png"
