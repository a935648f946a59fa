# Starts a throw-away X server with a window manager for the window-manager tests (sourced): Xvfb
# on a free display number (one screen of 1600x1000, as the offscreen tests' screen), then openbox
# on it. Each is waited for until it answers (the server until xdpyinfo reads it, the window
# manager until it has put its mark on the root window), never for a fixed time. Exports
# ZORIM_TEST_DISPLAY (":N"); the tests of the "wm" label run with DISPLAY set to it. When
# either cannot be started nothing is exported and those tests fail saying so. Both go away when
# the sourcing shell exits.
zorim_wm_start() {
  local dir prev i display=""
  for tool in Xvfb openbox xdpyinfo xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "wm-test-server: $tool is not installed; the window-manager tests will fail" >&2
      return 0
    fi
  done
  dir="$(mktemp -d /tmp/zorim-wm.XXXXXX)"
  ZORIM_WM_DIR="$dir"
  # Keeps an EXIT trap set before (the other test servers').
  prev="$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")"
  trap "zorim_wm_stop${prev:+; $prev}" EXIT
  # the server writes the display number it found free into the file (-displayfd)
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$dir/display" \
    >"$dir/xvfb.log" 2>&1 &
  ZORIM_XVFB_PID=$!
  for i in $(seq 1 100); do
    kill -0 "$ZORIM_XVFB_PID" 2>/dev/null || break
    display="$(tr -d '[:space:]' <"$dir/display")"
    [ -n "$display" ] && DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break
    display=""
    sleep 0.1
  done
  if [ -z "$display" ]; then
    echo "wm-test-server: Xvfb did not start, see $dir/xvfb.log" >&2
    return 0
  fi
  DISPLAY=":$display" openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  ZORIM_OPENBOX_PID=$!
  # a window manager following the desktop hints names its own window on the root window
  for i in $(seq 1 100); do
    kill -0 "$ZORIM_OPENBOX_PID" 2>/dev/null || break
    DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  if ! DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    echo "wm-test-server: openbox did not start, see $dir/openbox.log" >&2
    return 0
  fi
  export ZORIM_TEST_DISPLAY=":$display"
  echo "wm-test-server: Xvfb with openbox on $ZORIM_TEST_DISPLAY" >&2
}
zorim_wm_stop() {
  local pid
  for pid in "${ZORIM_OPENBOX_PID:-}" "${ZORIM_XVFB_PID:-}"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ -n "${ZORIM_WM_DIR:-}" ]; then rm -rf "$ZORIM_WM_DIR"; fi
  return 0
}
zorim_wm_start
