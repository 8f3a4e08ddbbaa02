#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run inside a fresh Debian 12 root by scripts/fresh-package-check.sh, from the folder that
# holds the package and scripts/xvfb.sh: installs the package with apt as a user would, opens
# a character file given on the command line in the full edition under Xvfb, then purges the
# package and compares the root's files with those before the purge.
#   fresh-package-steps.sh DEB
set -euo pipefail
deb=$1
here=$(pwd)
apt=(apt-get -o DPkg::Lock::Timeout=300 -y)
export DEBIAN_FRONTEND=noninteractive
fail() { echo "FAIL: $*"; exit 1; }

# The machine's own files, without what apt, dpkg and the logs keep for themselves.
files() {
  find / -xdev \( -path /proc -o -path /dev -o -path /tmp -o -path /root -o -path /var/tmp \
    -o -path /var/cache -o -path /var/log -o -path /var/lib/apt -o -path /var/lib/dpkg \) -prune \
    -o -print | sort
}

echo "== the display for the check: xvfb, xdotool"
"${apt[@]}" update >/dev/null
"${apt[@]}" install --no-install-recommends xvfb xdotool >/dev/null

echo "== apt-get install ./$deb"
"${apt[@]}" install "./$deb" >"$here/install.log" || { tail -n 20 "$here/install.log"; fail "apt-get install"; }
echo "   $(grep -c '^Setting up' "$here/install.log") packages set up"
dpkg-query -L varneth >"$here/installed"

echo "== Varneth3 chars/char.ary under Xvfb"
mkdir "$here/chars"
(cd "$here/chars" && echo 'click Command3 0' | /usr/games/varneth-script >/dev/null)
[ -s "$here/chars/char.ary" ] || fail "varneth-script saved no character file"
work=$(mktemp -d)
. "$here/xvfb.sh"
start_xvfb "$work"
# As a user's session finds it: /usr/games is on every user's PATH.
PATH=$PATH:/usr/games Varneth3 "$here/chars/char.ary" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --name '^Varneth ver\.3 open : char\.ary$' | head -n 1) || true
[ -n "$window" ] || fail "no window opened the file: $(xdotool search --name . getwindowname %@ 2>&1 | tr '\n' ' ') $(cat "$work/app.log")"
echo "   the caption reads \"$(xdotool getwindowname "$window")\""
kill "$app_pid" "$xvfb_pid"
wait "$app_pid" "$xvfb_pid" 2>/dev/null || true
app_pid= xvfb_pid=

echo "== apt-get purge varneth"
# What the purge is to leave: the files after the install less the package's own (its folders
# stay where another package still has files in them).
files >"$here/installed-root"
while read -r path; do [ -d "$path" ] || echo "$path"; done <"$here/installed" | sort >"$here/own-files"
"${apt[@]}" purge varneth >/dev/null
! dpkg-query -W varneth >/dev/null 2>&1 || fail "dpkg still knows varneth: $(dpkg-query -W varneth)"
while read -r path; do
  [ -d "$path" ] || [ ! -e "$path" ] || fail "$path is left after the purge"
done <"$here/installed"
files >"$here/after"
sort "$here/installed" >"$here/own"
left=$(comm -23 "$here/installed-root" "$here/own-files" | comm -13 - "$here/after")
[ -z "$left" ] || fail "files left or made by the purge: $left"
# The caches the triggers built from the package's files (its type in the MIME database, the
# icon cache of its icons) go with them.
gone=$(comm -23 "$here/installed-root" "$here/after" | comm -23 - "$here/own" |
  grep -vE '^/usr/share/mime/|/icon-theme\.cache$' || true)
[ -z "$gone" ] || fail "files not the package's gone with it: $gone"
echo "   nothing of the package left, nothing else changed"
