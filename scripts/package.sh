#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build-package/varneth_<version>_amd64.deb (a Release build of the
# two editions and the driver, packed by CPack) and checks it as the test command does. Then
# builds it once more from nothing in build-package-again and checks that the two packages
# are the same byte for byte: every date in them is the last commit's (SOURCE_DATE_EPOCH).
# With --in-fresh-root (as root) it then installs, runs and purges the package in a fresh
# Debian 12 root (scripts/fresh-package-check.sh).
#   bash scripts/package.sh [--in-fresh-root]
set -euo pipefail
case "${1:-}" in
  '' | --in-fresh-root) ;;
  *) echo "usage: bash scripts/package.sh [--in-fresh-root]" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$here/scripts/setup.sh" package
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

# build_package BUILD_DIR: prints the package's path.
build_package() {
  # The programs of a game go to /usr/games, as Debian keeps them.
  cmake -S "$here" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_BINDIR=games \
    -DVARNETH_BUILD_TESTS=OFF >/dev/null
  cmake --build "$1" -j "$(nproc)" >&2
  # CPack keeps its staging tree beside the package; an old package of another version goes.
  rm -f "$1"/varneth_*.deb
  cpack --config "$1/CPackConfig.cmake" -B "$1" >/dev/null
  echo "$1"/varneth_*_amd64.deb
}

deb=$(build_package "$here/build-package")
bash "$here/scripts/check-deb.sh" "$deb"
rm -rf "$here/build-package-again"
again=$(build_package "$here/build-package-again")
cmp "$deb" "$again" || { echo "FAIL: two builds of the same commit differ: $deb $again" >&2; exit 1; }
echo "ok: built twice, byte-identical"
[ "${1:-}" = --in-fresh-root ] && bash "$here/scripts/fresh-package-check.sh" "$deb"
echo "$deb"
