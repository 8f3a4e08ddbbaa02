#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the package on a fresh machine: a fresh Debian 12 root (scripts/fresh-root.sh) gets
# the package and runs scripts/fresh-package-steps.sh in it: apt-get installs the package with
# every dependency, the full edition opens a character file given on its command line under
# Xvfb, and apt-get purge removes every file of the package and changes no other. Needs root.
#   bash scripts/fresh-package-check.sh DEB
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$here/scripts/fresh-root.sh"

if [ "${1:-}" = --inside ]; then
  root=$2 deb=$3
  fresh_root_mount "$root"
  fresh_root_in "$root" "cd /root/check && bash fresh-package-steps.sh $deb"
  exit 0
fi

deb=$(realpath "$1")
began=$(date +%s)
fresh_root_make "fresh package check"
mkdir "$root/root/check"
cp "$deb" "$here/scripts/fresh-package-steps.sh" "$here/scripts/xvfb.sh" "$root/root/check/"
echo "== a fresh $suite root for $(basename "$deb")"

status=0
fresh_root_run "$here/scripts/fresh-package-check.sh" "$(basename "$deb")" || status=$?
if [ "$status" -ne 0 ]; then
  fresh_root_failure "fresh package check"
else
  grep -E '^(==|   )' "$log"
  echo "fresh package check passed in $(($(date +%s) - began)) s"
fi
exit "$status"
