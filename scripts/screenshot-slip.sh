#!/bin/bash
# Takes pictures of the sales and purchase slip windows under Xvfb.
# Usage: scripts/screenshot-slip.sh [folder]   (default build/)
set -euo pipefail
source "$(dirname "$0")/env.sh"
out="$(realpath -m "${1:-$ROOT/build}")"
mkdir -p "$out"
cmake --build "$ROOT/build/test" -j2 --target test_slips
ZORIM_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  "$ROOT/build/test/tests/slips/test_slips" --gtest_filter='SlipScreenshot.*'
echo "saved $out/slip-sale.png $out/slip-buy.png"
