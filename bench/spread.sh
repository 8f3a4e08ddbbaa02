# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the start-up benchmarks: the minimum, median and maximum of one column of the
# probe's lines (milliseconds to mapped, to the first paint, peak kilobytes).
#   spread FILE COLUMN
spread() {
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    print v[1], m, v[NR] }'
}
