#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer and
# the fuzzer's coverage over every library) and runs each for SECONDS (default 60) from its
# seed corpus: the conversions, the driver's line language and the character file reader.
# New inputs go to a scratch folder, never into the repository. A finding is kept as
# build-fuzz/findings/<target>/crash-... (replay: the target binary with that file as its
# argument) and makes the run fail. Not part of the test command.
#   bash scripts/fuzz.sh [SECONDS]          (FUZZ_BUILD=folder builds elsewhere)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
build=${FUZZ_BUILD:-$here/build-fuzz}
bash "$here/scripts/setup.sh" fuzz

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNETH_BUILD_FUZZ=ON -DVARNETH_BUILD_GUI=OFF \
  -DVARNETH_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target conversions_fuzz driver_fuzz charfile_fuzz

# target binary, seed corpus
runs=("fuzz/conversions_fuzz fuzz/corpus/conversions"
      "fuzz/driver_fuzz fuzz/corpus/driver"
      "fuzz/charfile_fuzz fuzz/corpus/charfile")
status=0
for run in "${runs[@]}"; do
  read -r binary seeds <<<"$run"
  name=$(basename "$binary")
  findings=$build/findings/$name
  scratch=$(mktemp -d)
  mkdir -p "$findings"
  echo "== $name, $seconds s"
  ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$scratch" "$here/$seeds" || status=1
  rm -rf "$scratch"
done
[ "$status" -eq 0 ] && echo "no findings" || echo "findings in $build/findings/" >&2
exit "$status"
