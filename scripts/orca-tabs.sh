#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says as a player goes through the window with the keyboard: starts a program under
# Xvfb with its own session and accessibility bus, runs Orca there with its speech off and its
# debug output as the listener, presses the keys given and prints each key with what Orca
# spoke after it.
#   scripts/orca-tabs.sh [--lang LANG] [--log FILE] BUILD PROGRAM KEY...
# KEY is an xdotool key name ("Tab", "shift+F1"), or "N*KEY" for N presses. Example, the first
# 60 Tab stops of the full edition in English:
#   scripts/orca-tabs.sh --lang en_US.UTF-8 build Varneth3 60*Tab
# --log keeps Orca's whole debug output.
# Needs the screen-reader set: bash scripts/setup.sh screen-reader
set -euo pipefail
bash "$(dirname "$0")/setup.sh" screen-reader
lang=C.UTF-8
log=
while [ "${1:-}" = --lang ] || [ "${1:-}" = --log ]; do
  case $1 in --lang) lang=$2 ;; --log) log=$(realpath "$2") ;; esac
  shift 2
done
[ $# -ge 3 ] || { sed -n 4,14p "$0" >&2; exit 2; }
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
program=$2
shift 2

work=$(mktemp -d)
mkdir -p "$work/Varneth" "$work/orca"
. "$repo/scripts/xvfb.sh"
start_xvfb "$work" || exit 1
use_display_for_qt "$work"

# Inside the session: Orca first (it turns the accessibility bus on), then the program, then
# the keys, each after the speech of the last has had time to come.
cat >"$work/session.sh" <<'SESSION'
set -eu
orca -u "$work/orca" -d speech -d braille --debug-file "$work/speech.log" \
  >"$work/orca.out" 2>&1 &
orca=$!
# Its debug output is written in blocks: nothing tells when it is ready but time.
sleep 4
(cd "$work/Varneth" && LANG=$lang LC_ALL=$lang exec "$build/apps/$program") >"$work/app.out" 2>&1 &
app=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Varneth' >/dev/null
sleep 3
for key in "$@"; do
  count=1
  case $key in *'*'*) count=${key%%\**}; key=${key#*\*} ;; esac
  for _ in $(seq "$count"); do
    printf '%s KEY %s\n' "$(date +%H:%M:%S.%6N)" "$key" >>"$work/keys.log"
    xdotool key --clearmodifiers "$key"
    sleep 0.8
  done
done
kill "$app" "$orca" 2>/dev/null || true
wait 2>/dev/null || true
SESSION
work=$work build=$build program=$program lang=$lang \
  dbus-run-session -- bash "$work/session.sh" "$@"
[ -z "$log" ] || cp "$work/speech.log" "$log"

# Each key, then the speech that followed it (the lines of both begin with the time of day; an
# utterance of several lines goes on until its closing quote); Orca's echo of the key itself is
# left out.
awk '
  function done() { sub(/ ?\{.*$/, "", said); print at " SAID " said }
  /SPEECH OUTPUT: / {
    at = substr($0, 1, 15); said = $0; sub(/.*SPEECH OUTPUT: /, "", said)
    open = said !~ /\047 ?\{/
    if (!open) done()
    next
  }
  open { line = $0; sub(/^ +/, "", line); said = said " / " line; open = line !~ /\047 ?\{/; if (!open) done() }
' "$work/speech.log" >"$work/said.log"
sort -s -k1,1 "$work/keys.log" "$work/said.log" | awk '
  / KEY / { sub(/^[^ ]* KEY /, ""); printf "\n%s:", $0; next }
  {
    sub(/^[^ ]* SAID /, "")
    if ($0 ~ /^\047(tab|shift|left shift|space|left|right|up|down|f1|f10|escape|return|control|alt|plus|a|b|c) \047 *$/) next
    printf " %s", $0
  }
  END { print "" }'
