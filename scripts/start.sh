#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the planner and starts the full edition, Varneth3, in the current folder, with the
# arguments given (a character file to open, --help, --version).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$here/scripts/setup.sh" run
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVARNETH_BUILD_TESTS=OFF >/dev/null
cmake --build "$here/build" --target Varneth3
exec "$here/build/apps/Varneth3" "$@"
