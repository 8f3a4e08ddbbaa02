#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the formatting and the licences, builds everything, runs clang-tidy over the normal
# build's sources (those whose inputs changed since they were last found clean: see
# scripts/tidy-check.sh) and runs every test: the normal build's (warnings are errors; Debian's flags
# and layout, as the package has them, since a test packs it), and the core, the driver and the
# headless tests again under AddressSanitizer and UndefinedBehaviorSanitizer. Exits non-zero
# when anything fails.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
bash "$here/scripts/setup.sh" test
bash "$here/scripts/format-check.sh"
# Every file says its licence: an SPDX header, or .reuse/dep5 for a file that cannot carry one.
reuse --root "$here" lint --quiet || { reuse --root "$here" lint | sed '/^# SUMMARY/,$d'; exit 1; }

# Where ccache is installed, it takes the paths relative to the clone, so that a fresh clone
# finds what an earlier clone compiled; the builds map the clone's folder out of what they
# make.
export CCACHE_BASEDIR=$here
# Both builds keep line tables only (-g1): a backtrace and a sanitizer's report still name the
# file and line, and the full debug information would take a third of the build's time. They
# link with mold (the package keeps Debian's linker).
link=()
for kind in EXE SHARED MODULE; do link+=("-DCMAKE_${kind}_LINKER_FLAGS=-fuse-ld=mold"); done
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNETH_WERROR=ON \
  -DVARNETH_DEBIAN_FLAGS=ON -DCMAKE_INSTALL_BINDIR=games -DVARNETH_BUILD_TESTS=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${link[@]}" \
  >/dev/null
# The sanitizers' build at -Og: its tests take a quarter of the time they take at -O0 and
# no longer than at -O1, with every check in place, and it compiles a sixth faster than -O1.
# Its test targets compile as one source each (VARNETH_TEST_UNITY, tests/CMakeLists.txt); the
# normal build compiles every test source alone, as the tidy check reads them.
cmake -S "$here" -B "$here/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNETH_WERROR=ON \
  -DVARNETH_SANITIZE=ON -DVARNETH_BUILD_GUI=OFF -DVARNETH_TEST_UNITY=ON \
  "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -Og" \
  "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$here=." "${link[@]}" >/dev/null

# The parts run side by side, each in its own process group so that a stop ends it: the
# sanitizer build and its tests from the start, beside the normal build; once that is built,
# the tidy check (niced: it takes what CPU the others leave) and the normal build's tests (the
# longest of them wait on a child or a display more than they compute). Each background
# part's output comes whole when it is done.
logs=$(mktemp -d)
background=()
trap 'for p in "${background[@]}"; do kill -- -"$p" 2>/dev/null || true; done; rm -rf "$logs"' EXIT
setsid bash -c 'cmake --build "$1/build-sanitize" -j "$2" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$1/build-sanitize" --output-on-failure -j "$2"' _ "$here" "$jobs" \
  >"$logs/sanitize" 2>&1 &
background+=($!)
cmake --build "$here/build" -j "$jobs"
setsid nice -n 10 bash "$here/scripts/tidy-check.sh" "$here/build" >"$logs/tidy" 2>&1 &
background+=($!)
status=0
ctest --test-dir "$here/build" --output-on-failure -j "$jobs" >"$logs/ctest" 2>&1 || status=1
for part in 0 1; do
  wait "${background[$part]}" || status=1
done
cat "$logs/sanitize" "$logs/ctest" "$logs/tidy"
exit "$status"
