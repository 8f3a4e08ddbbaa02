#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one scenario: NAME.in fed to varneth-script in a fresh folder (with --compact when the
# first line is "# compact"); standard output must equal NAME.out byte for byte, and the exit
# status must be 0, or N for a leading "# exit N" line. Files in NAME.files/ are copied first.
# With UPDATE_EXPECTED=1 a differing NAME.out is rewritten from what the driver printed, so that
# the change shows as a diff to review (ctest -L scenario, then git diff).
set -u
bin=$(realpath "$1") in_file=$(realpath "$2")
out_file=${in_file%.in}.out
files=${in_file%.in}.files
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
[ -d "$files" ] && cp -R "$files/." "$work/"
args=()
[ "$(head -n 1 "$in_file" | tr -d '\r')" = "# compact" ] && args=(--compact)
want=$(sed -n '1,3{s/^# exit \([0-9][0-9]*\)\r\{0,1\}$/\1/p}' "$in_file" | head -n 1)
# What the program keeps for itself goes into the scenario's folder, not the user's.
(cd "$work" && XDG_STATE_HOME="$work/.state" timeout 20 "$bin" "${args[@]}" <"$in_file" >"$work/.stdout" 2>"$work/.stderr")
status=$?
if ! cmp -s "$work/.stdout" "$out_file"; then
  if [ "${UPDATE_EXPECTED:-}" = 1 ]; then
    cp "$work/.stdout" "$out_file"
    echo "rewrote $out_file"
    exit 0
  fi
  diff -u "$out_file" "$work/.stdout" | head -n 40
  cat "$work/.stderr"
  exit 1
fi
if [ "$status" -ne "${want:-0}" ]; then
  echo "exit status $status, expected ${want:-0}"
  cat "$work/.stderr"
  exit 1
fi
