# Starts a throw-away MariaDB server on 127.0.0.1 for the MySQL client tests (sourced).
# Exports ZORIM_TEST_MYSQL_HOST, _PORT, _USER, _PASSWORD, _DB, _SOCKET and, for the TLS
# tests, ZORIM_TEST_MYSQL_CA (the CA that signed the server's certificate for 127.0.0.1).
# With --no-tls it starts a second server that offers no TLS (the tests of refusing to send a
# password in clear) and exports ZORIM_TEST_MYSQL_PLAIN_PORT and _PLAIN_SOCKET instead (same
# host and account).
# When no server can be started nothing is exported and the MySQL tests fail saying so.
# The servers and their data folders go away when the sourcing shell exits.
zorim_mariadb_start() {
  local dir port pid i ok tls=() plain=""
  if [ "${1:-}" = "--no-tls" ]; then plain=1; fi
  if ! command -v mariadb-install-db >/dev/null 2>&1 || ! command -v mariadbd >/dev/null 2>&1; then
    echo "mariadb-test-server: mariadb-server is not installed; MySQL tests will fail" >&2
    return 0
  fi
  dir="$(mktemp -d /tmp/zorim-mariadb.XXXXXX)"
  chmod 755 "$dir"
  ZORIM_MARIADB_DIRS="${ZORIM_MARIADB_DIRS:-} $dir"
  trap 'zorim_mariadb_stop' EXIT
  if ! mariadb-install-db --no-defaults --datadir="$dir/data" --user="$(id -un)" \
      --auth-root-authentication-method=normal >"$dir/install.log" 2>&1; then
    echo "mariadb-test-server: mariadb-install-db failed, see $dir/install.log" >&2
    return 0
  fi
  # Server certificate for 127.0.0.1 signed by a CA of its own (TLS tests).
  if [ -z "$plain" ] && command -v openssl >/dev/null 2>&1 &&
     openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=zorim test CA" \
       -keyout "$dir/ca-key.pem" -out "$dir/ca.pem" >/dev/null 2>&1 &&
     openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1" \
       -keyout "$dir/server-key.pem" -out "$dir/server.csr" >/dev/null 2>&1 &&
     openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.pem" -CAkey "$dir/ca-key.pem" \
       -CAcreateserial -days 2 -copy_extensions copy -out "$dir/server-cert.pem" >/dev/null 2>&1; then
    tls=(--ssl-ca="$dir/ca.pem" --ssl-cert="$dir/server-cert.pem" --ssl-key="$dir/server-key.pem")
  fi
  # Several engineers may start servers at once: a port taken between the probe and the
  # start makes the server exit, and the next port is tried.
  port=33306
  ok=""
  while [ -z "$ok" ] && [ "$port" -lt 33406 ]; do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then port=$((port + 1)); continue; fi
    mariadbd --no-defaults --datadir="$dir/data" --user="$(id -un)" --bind-address=127.0.0.1 \
      --port="$port" --socket="$dir/mysql.sock" --pid-file="$dir/mysqld.pid" \
      --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
      --skip-name-resolve --skip-log-bin --innodb-buffer-pool-size=32M "${tls[@]}" \
      >"$dir/server.log" 2>&1 &
    pid=$!
    for i in $(seq 1 120); do
      if ! kill -0 "$pid" 2>/dev/null; then break; fi
      if mariadb-admin --no-defaults --socket="$dir/mysql.sock" -uroot ping >/dev/null 2>&1; then
        ok=1
        break
      fi
      sleep 0.25
    done
    if [ -z "$ok" ]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      port=$((port + 1))
    fi
  done
  if [ -z "$ok" ]; then
    echo "mariadb-test-server: the server did not start, see $dir/server.log" >&2
    return 0
  fi
  ZORIM_MARIADB_PIDS="${ZORIM_MARIADB_PIDS:-} $pid"
  if ! mariadb --no-defaults --socket="$dir/mysql.sock" -uroot <<SQL; then
CREATE DATABASE IF NOT EXISTS zorim_test CHARACTER SET utf8mb4;
CREATE USER IF NOT EXISTS 'zorim'@'127.0.0.1' IDENTIFIED BY 'zorim-test';
GRANT ALL ON *.* TO 'zorim'@'127.0.0.1' WITH GRANT OPTION;
FLUSH PRIVILEGES;
SQL
    echo "mariadb-test-server: could not create the test account" >&2
    return 0
  fi
  if [ -n "$plain" ]; then
    export ZORIM_TEST_MYSQL_PLAIN_PORT=$port ZORIM_TEST_MYSQL_PLAIN_SOCKET="$dir/mysql.sock"
    echo "mariadb-test-server: without TLS on 127.0.0.1:$port" >&2
    return 0
  fi
  export ZORIM_TEST_MYSQL_HOST=127.0.0.1 ZORIM_TEST_MYSQL_PORT=$port
  export ZORIM_TEST_MYSQL_USER=zorim ZORIM_TEST_MYSQL_PASSWORD=zorim-test ZORIM_TEST_MYSQL_DB=zorim_test
  export ZORIM_TEST_MYSQL_SOCKET="$dir/mysql.sock"
  if [ ${#tls[@]} -gt 0 ]; then export ZORIM_TEST_MYSQL_CA="$dir/ca.pem"; fi
  echo "mariadb-test-server: listening on 127.0.0.1:$port" >&2
}
zorim_mariadb_stop() {
  local p d
  for p in ${ZORIM_MARIADB_PIDS:-}; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  for d in ${ZORIM_MARIADB_DIRS:-}; do rm -rf "$d"; done
  ZORIM_MARIADB_PIDS=""
  ZORIM_MARIADB_DIRS=""
  return 0
}
zorim_mariadb_start "$@"
