#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the planner and the benchmarks (Release) and runs all of bench/: each Google Benchmark
# program's benchmarks with the minimum, median and maximum of their repetitions (REPETITIONS,
# default 9) as a table, with the checks of the speed targets (on the medians), then the window
# start-up comparison of bench/startup.sh and the large folders of bench/folder_startup.sh.
# Everything but the large folders is printed as the markdown docs/PERFORMANCE.md shows; with
# --write-docs the tables there between "<!-- bench.sh: part -->" and "<!-- /bench.sh: part -->"
# are replaced by this run's. Not part of the test command: figures depend on the machine.
#   bash scripts/bench.sh [--write-docs]    (BENCH_BUILD=folder builds elsewhere)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD:-$here/build-bench}
repetitions=${REPETITIONS:-9}
write_docs=false
case "${1:-}" in
  --write-docs) write_docs=true ;;
  "") ;;
  *) echo "usage: bash scripts/bench.sh [--write-docs]" >&2; exit 2 ;;
esac
bash "$here/scripts/setup.sh" bench

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETH_BUILD_BENCH=ON \
  -DVARNETH_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# A Google Benchmark program's spread: "name minimum median maximum unit" a line.
spread_of() {  # repetitions program [arguments...]
  local count=$1 program=$2
  shift 2
  "$program" --benchmark_repetitions="$count" --benchmark_format=csv "$@" 2>/dev/null |
    awk -F, -f "$here/bench/spread.awk"
}
# When, where and how a part was measured.
measured() {  # repetitions
  echo "$(date -u +%Y-%m-%d), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)," \
    "Release, $1 repetitions: minimum / median / maximum (the checks take the medians)"
  echo
}
# The spread as a markdown table, three significant digits or whole units.
table() {  # spread-file
  awk 'function f(x) {
      return sprintf(x >= 100 ? "%.0f" : x >= 10 ? "%.1f" : x >= 1 ? "%.2f" : "%.3f", x)
    }
    BEGIN { print "| benchmark | minimum | median | maximum |"; print "|---|---:|---:|---:|" }
    { printf "| %s | %s %s | %s %s | %s %s |\n", $1, f($2), $5, f($3), $5, f($4), $5 }' "$1"
}

# The headless planner. UndoMemory runs on its own: its counters would not fit the table's.
{
  measured "$repetitions"
  spread_of "$repetitions" "$build/bench/varneth_bench" --benchmark_filter=-UndoMemory \
    >"$out/main.spread"
  table "$out/main.spread"
  echo
  awk '{ time[$1] = $3 }
  END {
    click = time["StrPlusClick/variable"]
    recalc = time["RecalcColumn"]
    for (name in time) {
      if (name ~ /^TypeHugeNumber/ && time[name] > worst) { worst = time[name]; slowest = name }
    }
    load = time["LoadCharacterFile"]
    printf "- STR \"+\" click in Lv可変: %.2f us (target <= 3 us): %s\n", click,
           click <= 3 ? "met" : "MISSED"
    printf "- RecalcColumn: %.2f us (target <= 0.7 us): %s\n", recalc,
           recalc <= 0.7 ? "met" : "MISSED"
    printf "- slowest worst case %s: %.2f us = %.1f x the click (target <= 20 x): %s\n",
           slowest, worst, worst / click, worst <= 20 * click ? "met" : "MISSED"
    printf "- Load with every handler: %.3f ms (target < 16 ms): %s\n", load / 1000,
           load < 16000 ? "met" : "MISSED"
    files = time["FileListRefresh"]; dirs = time["DirListRefresh"]
    printf "- File1 refresh of 100 000 entries: %.1f ms (target <= 50 ms): %s\n", files,
           files <= 50 ? "met" : "MISSED"
    printf "- Dir1 refresh of 100 000 entries: %.1f ms (target <= 50 ms): %s; the folder read alone: %.1f ms\n",
           dirs, dirs <= 50 ? "met" : "MISSED", time["FolderReadAlone"]
    whatif = time["WhatIfStrPlus/variable"]
    printf "- what-if of the STR \"+\" click in Lv可変: %.2f us (target <= 50 us): %s\n", whatif,
           whatif <= 50 ? "met" : "MISSED"
    curve = time["Curve100/variable"]
    if (time["Curve100/fixed"] > curve) curve = time["Curve100/fixed"]
    printf "- curve of 100 points, the slower level mode: %.1f us (target <= 300 us): %s\n", curve,
           curve <= 300 ? "met" : "MISSED"
    printf "- gains table of one column: %.1f us\n", time["GainsTable"]
    undo = time["UndoStrPlusClick"]
    printf "- undo of the STR \"+\" click: %.2f us (target <= 20 us): %s\n", undo,
           undo <= 20 ? "met" : "MISSED"
  }' "$out/main.spread"
  # The heap that a thousand steps of undo keep over three full builds.
  "$build/bench/varneth_bench" --benchmark_filter=UndoMemory 2>/dev/null |
    sed -n 's/.*MiB=\([0-9.]*\) steps=\([0-9]*\).*/- undo history of \2 steps: \1 MiB/p'
} | tee "$out/main.md"

memo="$build/bench/memo/varneth_memo_bench"
if [ -x "$memo" ]; then
  # The memo in the real widget, offscreen: milliseconds per open, caret move and letter.
  echo
  {
    measured 5
    # The folder's open runs on its own: its counter is not the memos' (a CSV takes one set).
    "$memo" --benchmark_repetitions=5 --benchmark_format=csv --benchmark_filter=-OpenLargeFolder \
      2>/dev/null >"$out/memo.csv"
    awk -F, -f "$here/bench/spread.awk" "$out/memo.csv" >"$out/memo.spread"
    spread_of 5 "$memo" --benchmark_filter=OpenLargeFolder >>"$out/memo.spread"
    table "$out/memo.spread"
    echo
    # An open's goals: its median time, and the largest peak growth of the process over the
    # file's size (the last column of its rows) among the repetitions.
    awk -v load="$(cut -d' ' -f1 /proc/loadavg)" '
      FNR == NR { median[$1] = $3; if ($1 ~ /^Open(Ascii)?MemoFile\/(20|50)$/) opens[++n] = $1; next }
      $1 ~ /^"Open/ && $1 !~ /_(mean|median|stddev|cv)"$/ {
        name = $1; gsub(/"/, "", name); sub(/\/manual_time/, "", name)
        if ($NF + 0 > peak[name]) peak[name] = $NF + 0
      }
      END {
        for (i = 1; i <= n; i++) {
          name = opens[i]; split(name, part, "/")
          printf "- a%s memo of %d MB opened: %.0f ms", (part[1] ~ /Ascii/ ? "n ASCII" : ""), part[2],
            median[name]
          if (part[2] == 50) printf " (target <= 400 ms on a quiet machine; load %s): %s", load,
            (median[name] <= 400 ? "met" : "MISSED")
          printf ", peak %.2f x its size (target <= 3 x): %s\n", peak[name],
            (peak[name] <= 3 ? "met" : "MISSED")
        }
        if ("OpenLargeFolder" in median) {
          printf "- a folder of 100 000 files opened in the memo browser: %.1f ms (target <= 60 ms): %s\n",
            median["OpenLargeFolder"], (median["OpenLargeFolder"] <= 60 ? "met" : "MISSED")
        }
      }' "$out/memo.spread" FS=, "$out/memo.csv"
  } | tee "$out/memo.md"
fi

chart="$build/bench/chart/varneth_chart_bench"
if [ -x "$chart" ]; then
  # The chart window in the real widgets, offscreen: opened, and redrawn after a click.
  echo
  {
    measured "$repetitions"
    spread_of "$repetitions" "$chart" >"$out/chart.spread"
    table "$out/chart.spread"
    echo
    awk '{ time[$1] = $3 }
    END {
      printf "- chart window opened and painted: %.1f ms (target <= 100 ms): %s\n",
             time["ChartOpened"], time["ChartOpened"] <= 100 ? "met" : "MISSED"
      printf "- chart redrawn and painted after a click: %.2f ms (target <= 16 ms): %s\n",
             time["RedrawnAfterAClick/gains:0"], time["RedrawnAfterAClick/gains:0"] <= 16 ? "met" : "MISSED"
    }' "$out/chart.spread"
  } | tee "$out/chart.md"
fi

if [ -f "$here/bench/startup.sh" ]; then
  echo
  sh "$here/bench/startup.sh" "$build" | tee "$out/startup.md"
fi

if [ -f "$here/bench/folder_startup.sh" ]; then
  echo
  sh "$here/bench/folder_startup.sh" "$build"
fi

if "$write_docs"; then
  doc=$here/docs/PERFORMANCE.md
  for part in main memo chart startup; do
    [ -s "$out/$part.md" ] || continue
    grep -qx "<!-- bench.sh: $part -->" "$doc" && grep -qx "<!-- /bench.sh: $part -->" "$doc" ||
      { echo "docs/PERFORMANCE.md has no <!-- bench.sh: $part --> table" >&2; exit 1; }
    awk -v part="$part" -v file="$out/$part.md" '
      $0 == "<!-- bench.sh: " part " -->" {
        print; print ""; while ((getline line < file) > 0) print line; print ""; skip = 1; next
      }
      $0 == "<!-- /bench.sh: " part " -->" { skip = 0 }
      !skip' "$doc" >"$out/doc" && cat "$out/doc" >"$doc"
  done
  echo
  echo "docs/PERFORMANCE.md: the tables of this run written"
fi
