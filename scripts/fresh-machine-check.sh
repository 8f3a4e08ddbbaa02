#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the README's two commands on a fresh machine: a fresh Debian 12 root (scripts/
# fresh-root.sh) gets a clean clone of the current commit, and runs in it, as root and exactly
# as the README writes them, the start command with --version (which answers without a window)
# and then the test command. Starting first shows that the running set of packages alone
# builds and starts the program; the tests fail, not skip, where a tool is missing, so a pass
# shows the package lists complete. Needs root. Prints the first error line and fails when
# either command fails.
#   bash scripts/fresh-machine-check.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$here/scripts/fresh-root.sh"

# Inside the namespaces: mount what a root needs, then run the two commands in it.
if [ "${1:-}" = --inside ]; then
  root=$2 start_line=$3 test_line=$4
  fresh_root_mount "$root"
  echo "== $start_line --version"
  fresh_root_in "$root" "cd /root/varneth && $start_line --version"
  echo "== $test_line"
  fresh_root_in "$root" "cd /root/varneth && $test_line"
  exit 0
fi

# The README's two commands, as its block of the two commands writes them.
commands=$(sed -n '/^## The two commands/,/^## /p' "$here/README.md" | sed 's/[[:space:]]*#.*//')
start_line=$(grep -m1 -E '^bash scripts/start\.sh' <<<"$commands") || true
test_line=$(grep -m1 -E '^bash scripts/test\.sh' <<<"$commands") || true
[ -n "$start_line" ] && [ -n "$test_line" ] || { echo "fresh-machine check: the README names no start or test command" >&2; exit 1; }

began=$(date +%s)
fresh_root_make "fresh-machine check"
git clone -q --no-checkout "$here" "$root/root/varneth"
git -C "$root/root/varneth" checkout -q --detach "$(git -C "$here" rev-parse HEAD)"
echo "== a fresh $suite root for $(git -C "$here" log -1 --format='%h %s')"

status=0
fresh_root_run "$here/scripts/fresh-machine-check.sh" "$start_line" "$test_line" || status=$?
if [ "$status" -ne 0 ]; then
  fresh_root_failure "fresh-machine check"
else
  grep -E '^(== |100% tests passed|Varneth)' "$log"
  echo "fresh-machine check passed in $(($(date +%s) - began)) s"
fi
exit "$status"
