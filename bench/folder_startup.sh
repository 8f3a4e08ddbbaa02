#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's start-up in a working folder of 0, 10 000, 100 000 and 300 000 character files
# (File1 and File2 list them all), each folder in turn under one Xvfb: the first paint and the
# peak resident memory of Varneth3 (bench/startup/'s probe), as the minimum, median and
# maximum of the runs, and against the empty folder. Checks the goals: the first paint with
# 100 000 files at most 1.6 times that in the empty folder, with 300 000 at most 2.5 times,
# and at most 60 bytes more peak memory per file. With a build from before a change, its
# Varneth3 runs too, in turn with this one (run after run, in each folder), and shows its own
# table first.
#   bench/folder_startup.sh [build-folder] [runs] [build-before]   (default: build, 11 runs)
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
runs=${2:-11}
probe=$build/bench/startup/varneth-startup-probe
planner=$build/apps/Varneth3
builds=now
before=
if [ -n "${3:-}" ]; then
  before=$(cd "$3" && pwd)/apps/Varneth3
  builds="before now"
fi
for program in "$probe" "$planner" $before; do
  [ -x "$program" ] ||
    { echo "missing $program (configure with -DVARNETH_BUILD_BENCH=ON)" >&2; exit 1; }
done

work=$(mktemp -d)
. "$repo/scripts/xvfb.sh"
start_xvfb "$work" || exit 1
use_display_for_qt "$work"

sizes="0 10000 100000 300000"
for n in $sizes; do
  mkdir "$work/$n"
  (cd "$work/$n" && seq -f 'char%06g.ary' 1 "$n" | xargs -r touch)
done

# The runs of one build in one folder: the probe's lines in runs.BUILD.FILES.
start() {  # build files output
  if [ "$1" = before ]; then program=$before; else program=$planner; fi
  (cd "$work/$2" && "$probe" Varneth 300 "$program" >>"$3")
}
# A warm-up run in each folder (file cache, font cache), then the measured runs in turn.
for n in $sizes; do for b in $builds; do start "$b" "$n" /dev/null; done; done
i=0
while [ "$i" -lt "$runs" ]; do
  for n in $sizes; do for b in $builds; do start "$b" "$n" "$work/runs.$b.$n"; done; done
  i=$((i + 1))
done

. "$repo/bench/spread.sh"
verdict() { awk -v v="$1" -v goal="$2" 'BEGIN { print (v <= goal) ? "met" : "MISSED" }'; }
for b in $builds; do
  [ "$builds" = now ] || echo "$b:"
  printf 'files     first paint: min  median    max   peak memory: min  median    max\n'
  for n in $sizes; do
    set -- $(spread "$work/runs.$b.$n" 2) $(spread "$work/runs.$b.$n" 3)
    awk -v n="$n" -v a="$1" -v b="$2" -v c="$3" -v d="$4" -v e="$5" -v f="$6" 'BEGIN {
      printf "%6d %17.1f %7.1f %6.1f ms %14.1f %7.1f %6.1f MB\n", n, a, b, c, d / 1024, e / 1024,
        f / 1024 }'
  done
  set -- $(spread "$work/runs.$b.0" 2) $(spread "$work/runs.$b.0" 3)
  empty_paint=$2
  empty_kb=$5
  for pair in 100000:1.6 300000:2.5; do
    n=${pair%:*}
    goal=${pair#*:}
    paint=$(spread "$work/runs.$b.$n" 2 | cut -d' ' -f2)
    ratio=$(awk -v a="$paint" -v b="$empty_paint" 'BEGIN { printf "%.2f", a / b }')
    echo "first paint with $n files: $ratio x the empty folder's (target <= $goal x): $(verdict "$ratio" "$goal")"
  done
  kb=$(spread "$work/runs.$b.300000" 3 | cut -d' ' -f2)
  per_file=$(awk -v a="$kb" -v b="$empty_kb" 'BEGIN { printf "%.0f", (a - b) * 1024 / 300000 }')
  echo "peak memory per file (300 000 files): $per_file bytes (target <= 60 bytes): $(verdict "$per_file" 60)"
done
