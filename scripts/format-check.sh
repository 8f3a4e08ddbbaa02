#!/usr/bin/env bash
# Fails when a C++ file of the tree is not as .clang-format lays it out; `--fix` rewrites them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
mapfile -t files < <(find apps bench calc charfile cli convert data fuzz sheet tests toolkit tools \
  workspace -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
fi
