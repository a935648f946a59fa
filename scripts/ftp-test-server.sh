# Starts a throw-away FTP server with explicit TLS on 127.0.0.1 for the upload tests (sourced):
# Debian's python3-pyftpdlib with python3-openssl, a certificate for 127.0.0.1 signed by a CA made
# for the run, TLS required on the control and the data connections, one user whose home is a
# temporary folder. Exports ZORIM_TEST_FTP_HOST, _PORT, _USER, _PASSWORD, _CA (the CA file the
# client trusts) and _ROOT (the user's folder). When no server can be started nothing is exported
# and the tests that need it fail saying so. The server and its folder go away when the sourcing
# shell exits.
zorim_ftp_start() {
  source "$(dirname "${BASH_SOURCE[0]}")/test-certificate.sh"
  local dir pid i prev py=/usr/bin/python3
  if ! "$py" -c "import pyftpdlib, OpenSSL" 2>/dev/null || ! command -v openssl >/dev/null 2>&1; then
    echo "ftp-test-server: python3-pyftpdlib, python3-openssl or openssl is not installed; upload tests will fail" >&2
    return 0
  fi
  dir="$(mktemp -d /tmp/zorim-ftp.XXXXXX)"
  ZORIM_FTP_DIR="$dir"
  # Keeps an EXIT trap set before (the other test servers').
  prev="$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")"
  trap "zorim_ftp_stop${prev:+; $prev}" EXIT
  mkdir -p "$dir/home" "$dir/log"
  if ! { zorim_test_certificate "$dir" "Zorim test CA" &&
      cat "$dir/server.crt" "$dir/server.key" >"$dir/server.pem"; } 2>>"$dir/log/certs.out"; then
    echo "ftp-test-server: could not make the certificates, see $dir/log/certs.out" >&2
    return 0
  fi
  ZORIM_FTP_PASSWORD_VALUE="$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')"
  cat >"$dir/server.py" <<'PYEOF'
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_FTPHandler, TLS_DTPHandler
class DataChannel(TLS_DTPHandler):
    # readable while its TLS handshake runs: a client that starts the handshake before the
    # transfer command (curl) is otherwise dropped (pyftpdlib 1.5.7)
    def readable(self):
        return self._ssl_accepting or super().readable()
from pyftpdlib.servers import FTPServer
folder, password = sys.argv[1], sys.argv[2]
auth = DummyAuthorizer()
auth.add_user("zorim", password, folder + "/home", perm="elradfmw")
handler = TLS_FTPHandler
handler.certfile = folder + "/server.pem"
handler.dtp_handler = DataChannel
handler.authorizer = auth
handler.tls_control_required = True
handler.tls_data_required = True
server = FTPServer(("127.0.0.1", 0), handler)
with open(folder + "/port.tmp", "w") as f:
    f.write(str(server.address[1]))
import os
os.rename(folder + "/port.tmp", folder + "/port")
server.serve_forever()
PYEOF
  "$py" "$dir/server.py" "$dir" "$ZORIM_FTP_PASSWORD_VALUE" >"$dir/log/server.log" 2>&1 &
  pid=$!
  ZORIM_FTP_PID=$pid
  for i in $(seq 1 80); do
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    [ -f "$dir/port" ] && break
    sleep 0.25
  done
  if [ ! -f "$dir/port" ]; then
    echo "ftp-test-server: the server did not start, see $dir/log/server.log" >&2
    return 0
  fi
  export ZORIM_TEST_FTP_HOST=127.0.0.1 ZORIM_TEST_FTP_PORT="$(cat "$dir/port")" ZORIM_TEST_FTP_USER=zorim \
    ZORIM_TEST_FTP_PASSWORD="$ZORIM_FTP_PASSWORD_VALUE" ZORIM_TEST_FTP_CA="$dir/ca.pem" \
    ZORIM_TEST_FTP_ROOT="$dir/home"
  echo "ftp-test-server: FTP with TLS on 127.0.0.1:$ZORIM_TEST_FTP_PORT, files in $dir/home" >&2
}
zorim_ftp_stop() {
  if [ -n "${ZORIM_FTP_PID:-}" ]; then
    kill "$ZORIM_FTP_PID" 2>/dev/null || true
    wait "$ZORIM_FTP_PID" 2>/dev/null || true
  fi
  if [ -n "${ZORIM_FTP_DIR:-}" ]; then rm -rf "$ZORIM_FTP_DIR"; fi
  return 0
}
zorim_ftp_start
