#!/bin/sh
# Installs the Debian packages the build, the program and the tests need, and any packages named
# as arguments.
set -e
PKGS="cmake ninja-build g++ pkg-config qt6-base-dev qt6-webengine-dev qt6-translations-l10n libsqlite3-dev sqlite3 libsodium-dev libgtest-dev googletest fonts-dejavu-core fonts-dejavu-extra fonts-liberation"
missing=""
for p in $PKGS "$@"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
