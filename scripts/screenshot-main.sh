#!/bin/bash
# Takes a picture of the main window (menu, toolbar, status bar) under Xvfb.
# Usage: scripts/screenshot-main.sh [out.png]   (default build/main-window.png)
set -euo pipefail
source "$(dirname "$0")/env.sh"
out="$(realpath -m "${1:-$ROOT/build/main-window.png}")"
cmake --build "$ROOT/build/test" -j4 --target test_shell
ZORIM_SCREENSHOT="$out" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  "$ROOT/build/test/tests/shell/test_shell" --gtest_filter='Screenshot.MainWindow'
echo "saved $out"
