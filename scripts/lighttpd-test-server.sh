# Starts a throw-away web server on 127.0.0.1 for the download tests (sourced): Debian's
# lighttpd serving a temporary folder, with a redirect (/old/ to /files/), a listed folder
# (/files/), a folder answering range requests with the whole file (/norange/) and 404 for
# anything missing. Exports ZORIM_TEST_HTTP_URL (http://127.0.0.1:port) and ZORIM_TEST_HTTP_ROOT
# (the folder served; tests put their files under files/ and norange/). When no server can be
# started nothing is exported and the tests that need it fail saying so. The server and its
# folder go away when the sourcing shell exits.
zorim_http_start() {
  local dir pid i prev port bin=/usr/sbin/lighttpd
  if [ ! -x "$bin" ]; then
    echo "lighttpd-test-server: lighttpd is not installed; download tests will fail" >&2
    return 0
  fi
  dir="$(mktemp -d /tmp/zorim-http.XXXXXX)"
  ZORIM_HTTP_DIR="$dir"
  # Keeps an EXIT trap set before (the other test servers').
  prev="$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")"
  trap "zorim_http_stop${prev:+; $prev}" EXIT
  mkdir -p "$dir/www/files" "$dir/www/norange" "$dir/log"
  port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
  cat >"$dir/lighttpd.conf" <<CONF
server.modules = ("mod_redirect", "mod_dirlisting")
server.document-root = "$dir/www"
server.bind = "127.0.0.1"
server.port = $port
server.errorlog = "$dir/log/error.log"
server.stat-cache-engine = "disable"
mimetype.assign = (".html" => "text/html", ".txt" => "text/plain", "" => "application/octet-stream")
url.redirect = ("^/old/(.*)\$" => "/files/\$1")
\$HTTP["url"] =~ "^/files/\$" { dir-listing.activate = "enable" }
\$HTTP["url"] =~ "^/norange/" { server.range-requests = "disable" }
CONF
  "$bin" -D -f "$dir/lighttpd.conf" >"$dir/log/server.log" 2>&1 &
  pid=$!
  ZORIM_HTTP_PID=$pid
  for i in $(seq 1 80); do
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    curl -s -o /dev/null "http://127.0.0.1:$port/files/" && break
    sleep 0.25
  done
  if ! curl -s -o /dev/null "http://127.0.0.1:$port/files/"; then
    echo "lighttpd-test-server: the server did not start, see $dir/log" >&2
    return 0
  fi
  export ZORIM_TEST_HTTP_URL="http://127.0.0.1:$port" ZORIM_TEST_HTTP_ROOT="$dir/www"
  echo "lighttpd-test-server: HTTP on 127.0.0.1:$port, files in $dir/www" >&2
}
zorim_http_stop() {
  if [ -n "${ZORIM_HTTP_PID:-}" ]; then
    kill "$ZORIM_HTTP_PID" 2>/dev/null || true
    wait "$ZORIM_HTTP_PID" 2>/dev/null || true
  fi
  if [ -n "${ZORIM_HTTP_DIR:-}" ]; then rm -rf "$ZORIM_HTTP_DIR"; fi
  return 0
}
zorim_http_start
