#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves killed at random moments, through the real programs: varneth-script opens a 20 MB memo
# with "開く", types a new one of about the same size and saves it with "保存", or saves the
# character file with Save, and is killed with SIGKILL at a random moment of its run; after
# each kill one start of varneth-script follows. Counts what the kills left before the start
# and checks that after it the folder holds exactly the user's file, old or new and whole.
#   bench/killed_saves.sh [build-folder] [kills]     (default: build, 200 kills per case)
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
kills=${2:-200}
script=$build/tools/varneth-script/varneth-script
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_STATE_HOME=$work/state
mkdir "$work/home"
cd "$work/home"

# Runs varneth-script on the lines of $1 and kills it after a random moment of up to $2 ms.
kill_run() {
  "$script" <"$1" >/dev/null 2>&1 &
  local pid=$!
  sleep "$(awk -v max="$2" -v seed="$RANDOM$RANDOM" 'BEGIN { srand(seed); printf "%.4f", rand() * max / 1000 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# One case: $1 the user's file, $2 the script that saves it, $3 the old content's file.
run_case() {
  local target=$1 lines=$2 old=$3
  rm -rf "$work/home/"* "$work/home/".[!.]* "$XDG_STATE_HOME"
  cp "$old" "$target"
  local begun ended span left=0 torn=0 whole
  begun=$(date +%s%N)
  "$script" <"$lines" >/dev/null
  ended=$(date +%s%N)
  span=$(((ended - begun) / 1000000))
  whole=("$old" "$work/new-$target")
  cp "$target" "$work/new-$target"
  for _ in $(seq "$kills"); do
    kill_run "$lines" "$span"
    left=$((left + $(ls -A | wc -l) - 1))
    "$script" </dev/null >/dev/null
    [ "$(ls -A)" = "$target" ] || { echo "left after the start: $(ls -A)"; exit 1; }
    cmp -s "$target" "${whole[0]}" || cmp -s "$target" "${whole[1]}" || torn=$((torn + 1))
  done
  echo "$target: $kills kills over a run of $span ms, $left files left before the start, none" \
    "after it; $torn files neither old nor new"
  [ "$torn" -eq 0 ]
}

# The memo: 20 MB of text, opened, then replaced by a typed one of about the same size.
head -c $((20 << 20)) /dev/zero | tr '\0' 'o' >"$work/old-memo"
{
  echo "click Command5 1"
  printf 'type Text13 0 '
  head -c $((20 << 20)) /dev/zero | tr '\0' 'n'
  echo
  echo "click Command5 2"
} >"$work/memo-lines"
run_case text.txt "$work/memo-lines" "$work/old-memo"

# The character file: a Save over the one there.
printf 'type Text1 1 50\ntype Text6 0 char\nclick Command3 0\n' >"$work/char-lines"
printf 'type Text6 0 char\nclick Command3 0\n' | "$script" >/dev/null
mv char.ary "$work/old-char"
run_case char.ary "$work/char-lines" "$work/old-char"
