#!/usr/bin/env bash
# Checks the formatting, builds everything, runs clang-tidy over the normal build's sources and
# runs every test: the normal build (warnings are errors), then the
# core, the driver and the headless tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero when anything fails.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
bash "$here/scripts/setup.sh" test
bash "$here/scripts/format-check.sh"

cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNETH_WERROR=ON \
  -DVARNETH_BUILD_TESTS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$here/build" -j "$jobs"
bash "$here/scripts/tidy-check.sh" "$here/build"
ctest --test-dir "$here/build" --output-on-failure -j "$jobs"

cmake -S "$here" -B "$here/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNETH_WERROR=ON \
  -DVARNETH_SANITIZE=ON -DVARNETH_BUILD_GUI=OFF >/dev/null
cmake --build "$here/build-sanitize" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$here/build-sanitize" --output-on-failure -j "$jobs"
