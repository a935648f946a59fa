# A CA made for one test run and a certificate for 127.0.0.1 signed by it (sourced by the test
# server scripts): zorim_test_certificate <folder> <CA name> writes ca.pem, ca.key, server.key and
# server.crt into the folder, the tools' output into <folder>/log/certs.out; fails when openssl does.
zorim_test_certificate() {
  local dir="$1" ca="$2"
  mkdir -p "$dir/log"
  {
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$ca" \
      -keyout "$dir/ca.key" -out "$dir/ca.pem" &&
      openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" -keyout "$dir/server.key" -out "$dir/server.csr" &&
      printf 'subjectAltName=IP:127.0.0.1\n' >"$dir/san.ext" &&
      openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.pem" -CAkey "$dir/ca.key" -CAcreateserial \
        -days 2 -extfile "$dir/san.ext" -out "$dir/server.crt"
  } >"$dir/log/certs.out" 2>&1
}
