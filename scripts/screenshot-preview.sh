#!/bin/bash
# Takes pictures of the page preview (page 1 of a sample document, and the blank half-page
# statement) under Xvfb. Usage: scripts/screenshot-preview.sh [out-prefix]  (default build/preview)
set -euo pipefail
source "$(dirname "$0")/env.sh"
out="$(realpath -m "${1:-$ROOT/build/preview}")"
cmake --build "$ROOT/build/test" -j2 --target test_print_engine
ZORIM_SCREENSHOT_PREVIEW="$out.png" ZORIM_SCREENSHOT_PREVIEW_FORM="$out-form.png" QT_QPA_PLATFORM=xcb \
  ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x900x24" \
  "$ROOT/build/test/tests/print/engine/test_print_engine" --gtest_filter='PreviewScreenshot.*'
echo "saved $out.png and $out-form.png"
