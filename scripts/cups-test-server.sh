# Starts a throw-away CUPS server with one PDF printer queue for the print tests (sourced).
# The server listens on a socket of its own in a temporary folder; the queue's PDF files go to
# a temporary output folder. Exports ZORIM_TEST_CUPS_SERVER (the socket, for CUPS_SERVER),
# ZORIM_TEST_CUPS_QUEUE (the queue's name) and ZORIM_TEST_CUPS_OUT (the output folder).
# When no server can be started nothing is exported and the print tests that need it fail
# saying so. The server and its folders go away when the sourcing shell exits.
zorim_cups_start() {
  local dir queue pid i prev ok="" ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  if ! command -v cupsd >/dev/null 2>&1 || [ ! -x /usr/lib/cups/backend/cups-pdf ] || [ ! -f "$ppd" ]; then
    echo "cups-test-server: cups or printer-driver-cups-pdf is not installed; printer tests will fail" >&2
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "cups-test-server: needs root (the PDF backend reads its queue settings from /etc/cups); printer tests will fail" >&2
    return 0
  fi
  dir="$(mktemp -d /tmp/zorim-cups.XXXXXX)"
  chmod 755 "$dir"
  queue="ZorimTest_${dir##*.}"
  ZORIM_CUPS_DIR="$dir"
  ZORIM_CUPS_PDFCONF="/etc/cups/cups-pdf-$queue.conf"
  # Keeps an EXIT trap set before (the MariaDB test server's).
  prev="$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")"
  trap "zorim_cups_stop${prev:+; $prev}" EXIT
  mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/out" "$dir/pdfspool"
  chmod 1777 "$dir/spool/tmp" "$dir/pdfspool"
  chmod 777 "$dir/out"
  cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/etc/printcap
SystemGroup root
User lp
Group lp
EOF
  cat >"$dir/etc/cupsd.conf" <<EOF
LogLevel ${ZORIM_CUPS_LOGLEVEL:-warn}
Listen $dir/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
DefaultEncryption Never
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
  # The PDF backend's settings for this queue only.
  cat >"$ZORIM_CUPS_PDFCONF" <<EOF
Out $dir/out
Spool $dir/pdfspool
Log $dir/log
AnonDirName $dir/out
Label 1
UserUMask 0022
EOF
  cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
  pid=$!
  for i in $(seq 1 80); do
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    if [ -S "$dir/cups.sock" ] && lpstat -h "$dir/cups.sock" -r >/dev/null 2>&1; then ok=1; break; fi
    sleep 0.25
  done
  if [ -z "$ok" ]; then
    echo "cups-test-server: cupsd did not start, see $dir/log" >&2
    kill "$pid" 2>/dev/null || true
    return 0
  fi
  ZORIM_CUPS_PID=$pid
  # The PDF backend reads PostScript; cairo's PostScript keeps the job's texts as text. The queue
  # prints at 300 dpi (its PPD's default resolution, which the label tests lay out for).
  if ! lpadmin -h "$dir/cups.sock" -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" \
      -o pdftops-renderer-default=pdftocairo -o Resolution=300dpi >"$dir/log/lpadmin.out" 2>&1; then
    echo "cups-test-server: could not add the PDF queue, see $dir/log/lpadmin.out" >&2
    return 0
  fi
  export ZORIM_TEST_CUPS_SERVER="$dir/cups.sock" ZORIM_TEST_CUPS_QUEUE="$queue" ZORIM_TEST_CUPS_OUT="$dir/out"
  echo "cups-test-server: queue $queue on $dir/cups.sock, output in $dir/out" >&2
}
zorim_cups_stop() {
  if [ -n "${ZORIM_CUPS_PID:-}" ]; then
    kill "$ZORIM_CUPS_PID" 2>/dev/null || true
    wait "$ZORIM_CUPS_PID" 2>/dev/null || true
  fi
  if [ -n "${ZORIM_CUPS_PDFCONF:-}" ]; then rm -f "$ZORIM_CUPS_PDFCONF"; fi
  if [ -n "${ZORIM_CUPS_DIR:-}" ]; then rm -rf "$ZORIM_CUPS_DIR"; fi
  return 0
}
zorim_cups_start
