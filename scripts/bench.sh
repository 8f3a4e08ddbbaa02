#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the planner and the benchmarks (Release) and runs all of bench/: the medians of
# Google Benchmark's repetitions (REPETITIONS, default 9) as one table with the checks of
# the speed targets, then the window start-up comparison of bench/startup.sh. Not part of
# the test command: figures depend on the machine.
#   bash scripts/bench.sh                   (BENCH_BUILD=folder builds elsewhere)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD:-$here/build-bench}
repetitions=${REPETITIONS:-9}
bash "$here/scripts/setup.sh" bench

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETH_BUILD_BENCH=ON \
  -DVARNETH_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null

echo "$(date -u +%Y-%m-%d), $(nproc) cores, bash scripts/bench.sh (medians of $repetitions runs)"
echo
"$build/bench/varneth_bench" --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null | awk -F, '
  # CSV rows: "name",iterations,real_time,cpu_time,time_unit,...
  $1 ~ /_median"$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); sub(/\/manual_time$/, "", name)
    rows[++n] = name; time[name] = $3; unit[name] = $5
  }
  END {
    print "| benchmark | median |"
    print "|---|---:|"
    for (i = 1; i <= n; ++i) printf "| %s | %.2f %s |\n", rows[i], time[rows[i]], unit[rows[i]]
    click = time["StrPlusClick/variable"]
    recalc = time["RecalcColumn"]
    for (name in time) {
      if (name ~ /^TypeHugeNumber/ && time[name] > worst) { worst = time[name]; slowest = name }
    }
    load = time["LoadCharacterFile"]
    print ""
    printf "STR \"+\" click in Lv可変: %.2f us (target <= 3 us): %s\n", click,
           click <= 3 ? "met" : "MISSED"
    printf "RecalcColumn: %.2f us (target <= 0.7 us): %s\n", recalc,
           recalc <= 0.7 ? "met" : "MISSED"
    printf "slowest worst case %s: %.2f us = %.1f x the click (target <= 20 x): %s\n",
           slowest, worst, worst / click, worst <= 20 * click ? "met" : "MISSED"
    printf "Load with every handler: %.3f ms (target < 16 ms): %s\n", load / 1000,
           load < 16000 ? "met" : "MISSED"
    files = time["FileListRefresh"]; dirs = time["DirListRefresh"]
    printf "File1 refresh of 100 000 entries: %.1f ms (target <= 50 ms): %s\n", files,
           files <= 50 ? "met" : "MISSED"
    printf "Dir1 refresh of 100 000 entries: %.1f ms (target <= 50 ms): %s; the folder read alone: %.1f ms\n",
           dirs, dirs <= 50 ? "met" : "MISSED", time["FolderReadAlone"]
    whatif = time["WhatIfStrPlus/variable"]
    printf "what-if of the STR \"+\" click in Lv可変: %.2f us (target <= 50 us): %s\n", whatif,
           whatif <= 50 ? "met" : "MISSED"
    curve = time["Curve100/variable"]
    if (time["Curve100/fixed"] > curve) curve = time["Curve100/fixed"]
    printf "curve of 100 points, the slower level mode: %.1f us (target <= 300 us): %s\n", curve,
           curve <= 300 ? "met" : "MISSED"
    printf "gains table of one column: %.1f us\n", time["GainsTable"]
    undo = time["UndoStrPlusClick"]
    printf "undo of the STR \"+\" click: %.2f us (target <= 20 us): %s\n", undo,
           undo <= 20 ? "met" : "MISSED"
  }'
# The heap that a thousand steps of undo keep over three full builds.
"$build/bench/varneth_bench" --benchmark_filter=UndoMemory 2>/dev/null |
  sed -n 's/.*MiB=\([0-9.]*\) steps=\([0-9]*\).*/undo history of \2 steps: \1 MiB/p'

memo="$build/bench/memo/varneth_memo_bench"
if [ -x "$memo" ]; then
  # The memo in the real widget, offscreen: milliseconds per open, caret move and letter.
  echo
  # The minimum, median and maximum of the repetitions of each; of an open, also the largest
  # peak growth of the process over the file's size.
  "$memo" --benchmark_repetitions=5 2>/dev/null | awk '
    $2 ~ /^[0-9.]+$/ && $1 !~ /_(mean|median|stddev|cv)$/ {
      if (!($1 in count)) order[++names] = $1
      v[$1, ++count[$1]] = $2; unit[$1] = $3
      for (f = 4; f <= NF; f++) {
        if ($f ~ /^peak_x=/ && substr($f, 8) + 0 > peak[$1]) peak[$1] = substr($f, 8) + 0
      }
    }
    END {
      printf "%-36s %10s %10s %10s\n", "benchmark", "min", "median", "max"
      for (i = 1; i <= names; i++) {
        name = order[i]; n = count[name]
        for (a = 1; a <= n; a++) for (b = a + 1; b <= n; b++)
          if (v[name, b] < v[name, a]) { t = v[name, a]; v[name, a] = v[name, b]; v[name, b] = t }
        median = (n % 2) ? v[name, (n + 1) / 2] : (v[name, n / 2] + v[name, n / 2 + 1]) / 2
        printf "%-36s %7.2f %s %7.2f %s %7.2f %s\n", name, v[name, 1], unit[name], median,
          unit[name], v[name, n], unit[name]
        if (name ~ /^OpenLargeFolder/) folder = median
        opened[name] = median
      }
      getline load < "/proc/loadavg"; sub(/ .*/, "", load)  # over the last minute
      for (i = 1; i <= names; i++) {
        name = order[i]
        if (name !~ /^Open(Ascii)?MemoFile\/(20|50)\//) continue
        split(name, part, "/")
        printf "a%s memo of %d MB opened: %.0f ms", (part[1] ~ /Ascii/ ? "n ASCII" : ""), part[2],
          opened[name]
        if (part[2] == 50) printf " (target <= 400 ms on a quiet machine; load %s): %s", load,
          (opened[name] <= 400 ? "met" : "MISSED")
        printf ", peak %.2f x its size (target <= 3 x): %s\n", peak[name],
          (peak[name] <= 3 ? "met" : "MISSED")
      }
      if (folder != "") printf "a folder of 100 000 files opened in the memo browser: %.1f ms " \
        "(target <= 60 ms): %s\n", folder, (folder <= 60 ? "met" : "MISSED")
    }'
fi

chart="$build/bench/chart/varneth_chart_bench"
if [ -x "$chart" ]; then
  # The chart window in the real widgets, offscreen: opened, and redrawn after a click.
  echo
  "$chart" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | awk -F, '
    $1 ~ /_median"$/ {
      name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); sub(/\/manual_time$/, "", name)
      time[name] = $3
    }
    END {
      printf "chart window opened and painted: %.1f ms (target <= 100 ms): %s\n",
             time["ChartOpened"], time["ChartOpened"] <= 100 ? "met" : "MISSED"
      printf "chart redrawn and painted after a click: %.2f ms (target <= 16 ms): %s\n",
             time["RedrawnAfterAClick/gains:0"], time["RedrawnAfterAClick/gains:0"] <= 16 ? "met" : "MISSED"
      printf "table of the next points redrawn after a click: %.2f ms\n", time["RedrawnAfterAClick/gains:1"]
    }'
fi

if [ -f "$here/bench/startup.sh" ]; then
  echo
  sh "$here/bench/startup.sh" "$build"
fi

if [ -f "$here/bench/folder_startup.sh" ]; then
  echo
  sh "$here/bench/folder_startup.sh" "$build"
fi
