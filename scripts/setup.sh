#!/bin/bash
# Installs what the build needs (Debian 12), once.
set -euo pipefail
PKGS="cmake ninja-build ccache g++ pkg-config qt6-base-dev qt6-base-dev-tools
 qt6-serialport-dev libsqlite3-dev sqlite3 libmariadb-dev libxlsxwriter-dev libzip-dev zlib1g-dev unzip
 libcurl4-openssl-dev libicu-dev qtkeychain-qt6-dev libgtest-dev libgmock-dev
 libbenchmark-dev libfreexl-dev libgsf-1-dev libgl-dev fonts-nanum fonts-nanum-coding mariadb-server
 poppler-utils xvfb xauth openbox openssl cups printer-driver-cups-pdf qt6-translations-l10n lld
 python3-pyftpdlib python3-openssl python3-xlwt python3-openpyxl lighttpd python3-aiosmtpd
 clang libclang-rt-14-dev clang-format libzint-dev zbar-tools"
missing=""
for p in $PKGS; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
