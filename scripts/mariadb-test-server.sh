# Starts a throw-away MariaDB server on 127.0.0.1 for the MySQL client tests (sourced).
# Exports ZORIM_TEST_MYSQL_PORT; the tests skip nothing when it is set.
MYSQL_TEST_DIR="$(mktemp -d /tmp/zorim-mariadb.XXXXXX)"
MYSQL_TEST_PORT=33306
while (exec 3<>/dev/tcp/127.0.0.1/$MYSQL_TEST_PORT) 2>/dev/null; do MYSQL_TEST_PORT=$((MYSQL_TEST_PORT+1)); done
if command -v mariadb-install-db >/dev/null 2>&1; then
  chmod 755 "$MYSQL_TEST_DIR"
  RUNAS="--user=$(id -un)"
  mariadb-install-db --no-defaults --datadir="$MYSQL_TEST_DIR/data" $RUNAS \
    --auth-root-authentication-method=normal >"$MYSQL_TEST_DIR/install.log" 2>&1
  mariadbd --no-defaults --datadir="$MYSQL_TEST_DIR/data" $RUNAS --bind-address=127.0.0.1 \
    --port=$MYSQL_TEST_PORT --socket="$MYSQL_TEST_DIR/mysql.sock" --skip-grant-tables=0 \
    --pid-file="$MYSQL_TEST_DIR/mysqld.pid" >"$MYSQL_TEST_DIR/server.log" 2>&1 &
  for i in $(seq 1 60); do
    mariadb-admin --no-defaults --socket="$MYSQL_TEST_DIR/mysql.sock" -uroot ping >/dev/null 2>&1 && break
    sleep 0.5
  done
  mariadb --no-defaults --socket="$MYSQL_TEST_DIR/mysql.sock" -uroot <<SQL
CREATE DATABASE IF NOT EXISTS zorim_test;
CREATE USER IF NOT EXISTS 'zorim'@'127.0.0.1' IDENTIFIED BY 'zorim-test';
GRANT ALL ON *.* TO 'zorim'@'127.0.0.1' WITH GRANT OPTION;
FLUSH PRIVILEGES;
SQL
  export ZORIM_TEST_MYSQL_HOST=127.0.0.1 ZORIM_TEST_MYSQL_PORT=$MYSQL_TEST_PORT
  export ZORIM_TEST_MYSQL_USER=zorim ZORIM_TEST_MYSQL_PASSWORD=zorim-test ZORIM_TEST_MYSQL_DB=zorim_test
  export ZORIM_TEST_MYSQL_SOCKET="$MYSQL_TEST_DIR/mysql.sock"
  trap 'kill $(cat "$MYSQL_TEST_DIR/mysqld.pid" 2>/dev/null) 2>/dev/null || true' EXIT
fi
