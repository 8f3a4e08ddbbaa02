# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The spread of Google Benchmark's repetitions: reads its CSV output (one row per repetition,
# --benchmark_format=csv) and prints, for each benchmark in the order they ran, a line
# "name minimum median maximum unit" of the real times; the aggregate rows are left out.
#   varneth_bench --benchmark_repetitions=9 --benchmark_format=csv | awk -F, -f bench/spread.awk
$1 ~ /^"/ {
  name = $1; gsub(/"/, "", name); sub(/\/manual_time/, "", name)
  if (name ~ /_(mean|median|stddev|cv)$/) next
  if (!(name in count)) order[++names] = name
  time[name, ++count[name]] = $3; unit[name] = $5
}
END {
  for (i = 1; i <= names; ++i) {
    name = order[i]; n = count[name]
    for (a = 1; a <= n; ++a) v[a] = time[name, a]
    for (a = 2; a <= n; ++a) {  # insertion sort: a handful of repetitions
      t = v[a]
      for (b = a - 1; b >= 1 && v[b] > t; --b) v[b + 1] = v[b]
      v[b + 1] = t
    }
    median = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    print name, v[1], median, v[n], unit[name]
  }
}
