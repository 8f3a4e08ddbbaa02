#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line of the programs, without a display: --help and --version answer on
# standard output and exit 0; an unknown option or one argument too many gets one line on
# standard error and exit 2. None of these starts a window: without a display a window would
# abort the program. The command line speaks English, and Japanese under a Japanese locale.
#   command_line.sh VERSION PROGRAM...
set -euo pipefail
version=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
lang=C.UTF-8  # the locale of a check

# check PROGRAM STATUS FIRST-LINE-OF-OUTPUT ERROR-LINE ARGUMENT...
check() {
  local program=$1 status=$2 first=$3 error=$4
  shift 4
  local got=0
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG="$lang" QT_QPA_PLATFORM=xcb "$program" "$@") \
    >"$work/out" 2>"$work/err" </dev/null || got=$?
  local said heard
  said=$(head -n 1 "$work/out")
  heard=$(cat "$work/err")
  if [ "$got" != "$status" ] || [ "$said" != "$first" ] || [ "$heard" != "$error" ]; then
    echo "FAIL: $(basename "$program") $*: status $got, output '$said', errors '$heard'"
    failures=$((failures + 1))
  fi
}

for program in "$@"; do
  name=$(basename "$program")
  # The planners take one file, the driver none.
  if [ "$name" = varneth-script ]; then extra=(one); else extra=(one.ary two.ary); fi
  try="Try '$name --help'."
  check "$program" 0 "$name $version" "" --version
  check "$program" 0 "$name $version" "" -v
  check "$program" 0 "Usage: $name [options]${extra[1]:+ [file]}" "" --help
  check "$program" 2 "" "$name: Unknown option 'bogus'. $try" --bogus
  check "$program" 2 "" "$name: Unknown option 'bogus'. $try" --version --bogus
  check "$program" 2 "" "$name: Unexpected argument '${extra[-1]}'. $try" "${extra[@]}"
  if ! "$program" --help | grep -q -- '--version'; then
    echo "FAIL: $name --help does not name --version"
    failures=$((failures + 1))
  fi
  lang=en_US.UTF-8
  check "$program" 0 "Usage: $name [options]${extra[1]:+ [file]}" "" --help
  lang=ja_JP.UTF-8
  check "$program" 0 "使い方: $name [オプション]${extra[1]:+ [file]}" "" --help
  check "$program" 2 "" "$name: 'bogus' は未知のオプションです。 '$name --help' で使い方を表示します。" --bogus
  if ! env -u LANGUAGE -u LC_ALL LANG=ja_JP.UTF-8 "$program" --help | grep -q 'この説明を表示して終わります。'; then
    echo "FAIL: $name --help under a Japanese locale does not describe its options in Japanese"
    failures=$((failures + 1))
  fi
  lang=C.UTF-8
done
[ "$failures" -eq 0 ] && echo "ok: the command line of $# programs"
