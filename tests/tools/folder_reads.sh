#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How often each action reads a folder, counted under strace: a folder's read ends with the
# getdents64 call that finds no more names. The lists that show one folder share one read of
# it, and no action reads a list's folder twice. The start's read also finds the temporary
# files of killed saves (hidden, so no list has them); every save into a folder reads it once
# more for them.
# Usage: folder_reads.sh VARNETH_SCRIPT
set -euo pipefail
driver=$1
# LeakSanitizer cannot run under ptrace; the sanitized build checks leaks everywhere else.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/sub" "$work/sub/deeper"
: >"$work/a.ary"
: >"$work/text.txt"
: >"$work/sub/b.txt"

failures=0
# edition | lines | folder | reads
check() {
  local edition=$1 lines=$2 folder=$3 expected=$4 trace reads
  trace="$work/trace"
  (cd "$work" && printf '%b' "$lines" |
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
      strace -f -y -qq -o "$trace" -e trace=getdents64 "$driver" $edition >/dev/null)
  reads=$(grep -c "getdents64([0-9]*<$folder>, .*) = 0$" "$trace" || true)
  if [[ "$reads" != "$expected" ]]; then
    echo "FAIL: ${edition:-full} '${lines//\\n/; }': $folder read $reads times, wanted $expected"
    failures=$((failures + 1))
  fi
}

check "" "" "$work" 1                                         # File1, Dir1, File2, strays
check --compact "" "$work" 1                                  # File1, strays
check "" "click Command3 0\n" "$work" 3                       # Save: strays, File1's refresh
check "" "pickfile File1 a.ary\nclick Command3 1\n" "$work" 2 # Load: File1's refresh
check "" "answer yes\nclick Command5 2\n" "$work" 3           # the memo's save: File2's refresh
check "" "open Dir1 sub\n" "$work/sub" 1                      # Dir1 and File2 moved there
check "" "open Dir1 sub\nopen Dir1 ..\n" "$work" 2            # and back
exit $((failures > 0))
