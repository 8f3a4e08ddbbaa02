#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Varneth3 against an empty Qt window of the same size and the floor window (the
# same window with one label in each of the planner's two faces), in turn under one Xvfb: from
# the moment before the process starts to its window being mapped and to its first picture
# reaching the X server, and the peak resident memory, each program run in turn so all meet
# the same machine state. Prints a table of the minimum, median and maximum of each, the ratios
# of the medians to the floor window's and the checks of the goals; with a second build folder,
# that build's Varneth3 runs in turn too ("before").
#   bench/startup.sh [build-folder] [runs] [before-build-folder]   (default: build, 21 runs)
# The build folder must be configured with -DVARNETH_BUILD_BENCH=ON (bench/startup/).
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
runs=${2:-21}
before=${3:+$(cd "$3" && pwd)/apps/Varneth3}
probe=$build/bench/startup/varneth-startup-probe
empty=$build/bench/startup/varneth-empty-window
planner=$build/apps/Varneth3
for program in "$probe" "$empty" "$planner" ${before:+"$before"}; do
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

# Each program in turn, by its name in the table.
round() {  # output-suffix
  "$probe" VarnethEmpty 300 "$empty" >>"$work/empty$1"
  "$probe" VarnethEmpty 300 "$empty" faces >>"$work/floor$1"
  [ -z "$before" ] || "$probe" Varneth 300 "$before" >>"$work/before$1"
  "$probe" Varneth 300 "$planner" >>"$work/planner$1"
}
# One warm-up round (file cache, font cache), then the measured rounds.
round .warm-up
i=0
while [ "$i" -lt "$runs" ]; do
  round ""
  i=$((i + 1))
done

. "$repo/bench/spread.sh"
# Each line of a probe: milliseconds to mapped, to the first paint, peak kilobytes.
row() {  # file, caption
  set -- "$1" "$2" $(spread "$1" 1) $(spread "$1" 2) $(spread "$1" 3) \
    $(spread "$work/floor" 1) $(spread "$work/floor" 2) $(spread "$work/floor" 3)
  awk -v caption="$2" -v m1="$3" -v m2="$4" -v m3="$5" -v p1="$6" -v p2="$7" -v p3="$8" \
      -v k1="$9" -v k2="${10}" -v k3="${11}" -v fm="${13}" -v fp="${16}" -v fk="${19}" 'BEGIN {
    printf "| %s | %.1f / %.1f / %.1f ms (%.2f ×) | %.1f / %.1f / %.1f ms (%.2f ×) | %.1f / %.1f / %.1f MB (%.2f ×) |\n",
      caption, m1, m2, m3, m2 / fm, p1, p2, p3, p2 / fp, k1 / 1024, k2 / 1024, k3 / 1024, k2 / fk
  }'
}
echo "$(date -u +%Y-%m-%d), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)," \
  "$runs rounds in turn: minimum / median / maximum (median / the floor window's)"
echo
echo "| | start to window mapped | to first paint | peak memory |"
echo "|---|---|---|---|"
row "$work/empty" "empty Qt window"
row "$work/floor" "floor window (a label in each face)"
[ -z "$before" ] || row "$work/before" "Varneth3 before"
row "$work/planner" "Varneth3"
echo
set -- $(spread "$work/planner" 2) $(spread "$work/planner" 3) \
  $(spread "$work/floor" 2) $(spread "$work/floor" 3)
awk -v pp="$2" -v pk="$5" -v fp="$8" -v fk="${11}" 'BEGIN {
  printf "- first paint %.2f × the floor window (target <= 1.35 ×): %s\n", pp / fp,
    pp <= 1.35 * fp ? "met" : "MISSED"
  printf "- peak memory %.2f × the floor window (target <= 1.12 ×): %s\n", pk / fk,
    pk <= 1.12 * fk ? "met" : "MISSED"
}'
