#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Varneth3 against an empty Qt window of the same size, side by side in one run
# under one Xvfb: from the moment before the process starts to its window being mapped and to
# its first picture reaching the X server, and the peak resident memory, each program run in
# turn so both meet the same machine state. Prints the medians and their ratios.
#   bench/startup.sh [build-folder] [runs]     (default: build, 21 runs)
# The build folder must be configured with -DVARNETH_BUILD_BENCH=ON (bench/startup/).
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
runs=${2:-21}
probe=$build/bench/startup/varneth-startup-probe
empty=$build/bench/startup/varneth-empty-window
planner=$build/apps/Varneth3
for program in "$probe" "$empty" "$planner"; do
  [ -x "$program" ] ||
    { echo "missing $program (configure with -DVARNETH_BUILD_BENCH=ON)" >&2; exit 1; }
done
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed" >&2; exit 1; }

work=$(mktemp -d)
. "$repo/scripts/xvfb.sh"
start_xvfb "$work" || exit 1
use_display_for_qt "$work"
mkdir "$work/folder"
cd "$work/folder"

# One warm-up run each (file cache, font cache), then the measured runs, alternating.
"$probe" VarnethEmpty 300 "$empty" >/dev/null
"$probe" Varneth 300 "$planner" >/dev/null
i=0
while [ "$i" -lt "$runs" ]; do
  "$probe" VarnethEmpty 300 "$empty" >>"$work/empty"
  "$probe" Varneth 300 "$planner" >>"$work/planner"
  i=$((i + 1))
done

. "$repo/bench/spread.sh"
median() { spread "$1" "$2" | cut -d' ' -f2; }
# Each line of a probe: milliseconds to mapped, to the first paint, peak kilobytes.
awk -v runs="$runs" -v em="$(median "$work/empty" 1)" -v ep="$(median "$work/empty" 2)" \
    -v ek="$(median "$work/empty" 3)" -v pm="$(median "$work/planner" 1)" \
    -v pp="$(median "$work/planner" 2)" -v pk="$(median "$work/planner" 3)" 'BEGIN {
  printf "medians of %d runs each     start to mapped   to first paint   peak memory\n", runs
  printf "empty Qt window               %8.1f ms      %8.1f ms    %8.1f MB\n", em, ep, ek / 1024
  printf "Varneth3                      %8.1f ms      %8.1f ms    %8.1f MB\n", pm, pp, pk / 1024
  printf "Varneth3 / empty               %8.2f x       %8.2f x     %8.2f x\n", pm / em, pp / ep,
    pk / ek
}'
# The spread of the runs: minimum, median, maximum.
for who in empty planner; do
  set -- $(spread "$work/$who" 1) $(spread "$work/$who" 2) $(spread "$work/$who" 3)
  awk -v who="$who" -v a="$1" -v b="$2" -v c="$3" -v d="$4" -v e="$5" -v f="$6" -v g="$7" \
      -v h="$8" -v i="$9" 'BEGIN {
    printf "%-8s mapped %.1f %.1f %.1f ms, first paint %.1f %.1f %.1f ms, peak %.1f %.1f %.1f MB\n",
      who, a, b, c, d, e, f, g / 1024, h / 1024, i / 1024 }'
done
