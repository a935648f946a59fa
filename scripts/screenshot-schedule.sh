#!/bin/bash
# Takes pictures of the schedule calendar, the day editor and today's reminder under Xvfb.
# Usage: scripts/screenshot-schedule.sh [folder]   (default build/)
set -euo pipefail
source "$(dirname "$0")/env.sh"
out="$(realpath -m "${1:-$ROOT/build}")"
mkdir -p "$out"
cmake --build "$ROOT/build/test" -j2 --target test_messaging
ZORIM_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  "$ROOT/build/test/tests/messaging/test_messaging" --gtest_filter='ScheduleScreenshot.*'
echo "saved $out/schedule-calendar.png $out/schedule-day-editor.png $out/schedule-today-reminder.png"
