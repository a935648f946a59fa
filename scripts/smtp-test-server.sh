# Starts a throw-away SMTP server on 127.0.0.1 for the mail tests (sourced): Debian's
# python3-aiosmtpd, a certificate for 127.0.0.1 signed by a CA made for the run, one test account,
# each accepted message saved as a file. Three listeners: STARTTLS required before AUTH and AUTH
# required before mail; TLS from the first byte (implicit TLS) with AUTH required; and one that
# offers no TLS at all (a client must refuse it). Exports ZORIM_TEST_SMTP_HOST, _PORT (STARTTLS),
# _TLS_PORT (implicit TLS), _PLAIN_PORT (no TLS), _USER, _PASSWORD, _CA (the CA file the client
# trusts) and _SPOOL (the folder of the saved messages: <n>.eml as received, beside it <n>.json
# with the message as Python's e-mail parser reads it and <n>-<i>.bin the attachments' bytes; the
# .eml comes last). A recipient beginning "refused@" is refused with 550. When no server can be started
# nothing is exported and the tests that need it fail saying so. The server and its folder go
# away when the sourcing shell exits.
zorim_smtp_start() {
  source "$(dirname "${BASH_SOURCE[0]}")/test-certificate.sh"
  local dir pid i prev py=/usr/bin/python3
  if ! "$py" -c "import aiosmtpd" 2>/dev/null || ! command -v openssl >/dev/null 2>&1; then
    echo "smtp-test-server: python3-aiosmtpd or openssl is not installed; mail tests will fail" >&2
    return 0
  fi
  dir="$(mktemp -d /tmp/zorim-smtp.XXXXXX)"
  ZORIM_SMTP_DIR="$dir"
  # Keeps an EXIT trap set before (the other test servers').
  prev="$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")"
  trap "zorim_smtp_stop${prev:+; $prev}" EXIT
  mkdir -p "$dir/spool" "$dir/log"
  if ! zorim_test_certificate "$dir" "Zorim mail test CA"; then
    echo "smtp-test-server: could not make the certificates, see $dir/log/certs.out" >&2
    return 0
  fi
  ZORIM_SMTP_PASSWORD_VALUE="$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')"
  cat >"$dir/server.py" <<'PYEOF'
import asyncio, email, email.policy, itertools, json, os, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword
folder, user, password = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode()
numbers = itertools.count(1)

def authenticator(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == user and auth_data.password == password
    return AuthResult(success=ok, handled=False)

class ImplicitTls(SMTP):
    # the connection is TLS from its first byte: AUTH is offered as after STARTTLS
    def connection_made(self, transport):
        super().connection_made(transport)
        if transport.get_extra_info("ssl_object") is not None:
            self._tls_protocol = True

def parsed(content, n):
    msg = email.message_from_bytes(content, policy=email.policy.default)
    sender, to = msg["From"].addresses[0], msg["To"].addresses[0]
    body = msg.get_body(preferencelist=("plain",))
    info = {"from_name": sender.display_name, "from": sender.addr_spec, "to_name": to.display_name,
            "to": to.addr_spec, "subject": str(msg["Subject"]), "body": body.get_content() if body else None,
            "message_id": str(msg["Message-ID"] or ""), "attachments": []}
    for i, part in enumerate(msg.iter_attachments()):
        with open(os.path.join(folder, "spool", "%d-%d.bin" % (n, i)), "wb") as f:
            f.write(part.get_payload(decode=True))
        info["attachments"].append({"filename": part.get_filename(), "type": part.get_content_type()})
    with open(os.path.join(folder, "spool", "%d.json" % n), "w", encoding="utf-8") as f:
        json.dump(info, f, ensure_ascii=False)

class Spool:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refused@"):
            return "550 5.1.1 <%s>: Recipient address rejected" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        n = next(numbers)
        parsed(envelope.original_content, n)
        tmp = os.path.join(folder, "spool", "%d.tmp" % n)
        with open(tmp, "wb") as f:
            f.write(b"X-Envelope-From: " + envelope.mail_from.encode() + b"\r\n")
            for r in envelope.rcpt_tos:
                f.write(b"X-Envelope-To: " + r.encode() + b"\r\n")
            f.write(envelope.original_content)
        os.rename(tmp, os.path.join(folder, "spool", "%d.eml" % n))
        return "250 OK"

tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
tls.load_cert_chain(folder + "/server.crt", folder + "/server.key")
common = dict(authenticator=authenticator, auth_required=True, hostname="127.0.0.1")

async def main():
    loop = asyncio.get_running_loop()
    starttls = await loop.create_server(
        lambda: SMTP(Spool(), tls_context=tls, require_starttls=True, auth_require_tls=True, **common),
        "127.0.0.1", 0)
    implicit = await loop.create_server(
        lambda: ImplicitTls(Spool(), auth_require_tls=True, **common), "127.0.0.1", 0, ssl=tls)
    plain = await loop.create_server(
        lambda: SMTP(Spool(), auth_require_tls=False, **common), "127.0.0.1", 0)
    ports = [s.sockets[0].getsockname()[1] for s in (starttls, implicit, plain)]
    with open(folder + "/ports.tmp", "w") as f:
        f.write(" ".join(str(p) for p in ports) + "\n")
    os.rename(folder + "/ports.tmp", folder + "/ports")
    await asyncio.Event().wait()

asyncio.run(main())
PYEOF
  "$py" "$dir/server.py" "$dir" zorim "$ZORIM_SMTP_PASSWORD_VALUE" >"$dir/log/server.log" 2>&1 &
  pid=$!
  ZORIM_SMTP_PID=$pid
  for i in $(seq 1 80); do
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    [ -f "$dir/ports" ] && break
    sleep 0.25
  done
  if [ ! -f "$dir/ports" ]; then
    echo "smtp-test-server: the server did not start, see $dir/log/server.log" >&2
    return 0
  fi
  local ports
  read -r -a ports <"$dir/ports" || true
  export ZORIM_TEST_SMTP_HOST=127.0.0.1 ZORIM_TEST_SMTP_PORT="${ports[0]}" ZORIM_TEST_SMTP_TLS_PORT="${ports[1]}" \
    ZORIM_TEST_SMTP_PLAIN_PORT="${ports[2]}" ZORIM_TEST_SMTP_USER=zorim \
    ZORIM_TEST_SMTP_PASSWORD="$ZORIM_SMTP_PASSWORD_VALUE" ZORIM_TEST_SMTP_CA="$dir/ca.pem" \
    ZORIM_TEST_SMTP_SPOOL="$dir/spool"
  echo "smtp-test-server: SMTP on 127.0.0.1:${ports[0]} (STARTTLS), ${ports[1]} (TLS), ${ports[2]} (no TLS), messages in $dir/spool" >&2
}
zorim_smtp_stop() {
  if [ -n "${ZORIM_SMTP_PID:-}" ]; then
    kill "$ZORIM_SMTP_PID" 2>/dev/null || true
    wait "$ZORIM_SMTP_PID" 2>/dev/null || true
  fi
  if [ -n "${ZORIM_SMTP_DIR:-}" ]; then rm -rf "$ZORIM_SMTP_DIR"; fi
  return 0
}
zorim_smtp_start
