#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the repository's .clang-tidy over the sources of a built tree, in
# parallel; a finding fails it. A source's key is a hash of all it is checked with: the
# clang-tidy version and settings, its compile command (the clone's and the build's folders
# left out) and the bytes of the source and of every header the build saw it include. A source
# is checked unless its key is known clean: from an earlier run in this build, or from
# .tidy-clean, the keys of the last whole check, committed. So a fresh clone checks what
# changed since that check, and a change to a header, a flag or the settings brings back
# every source it reaches.
#   bash scripts/tidy-check.sh BUILD         after `cmake --build BUILD` (Ninja, compile commands on)
#   bash scripts/tidy-check.sh --all BUILD   every source; when clean, writes .tidy-clean anew
set -euo pipefail
export LC_ALL=C
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
all=false
if [ "${1:-}" = --all ]; then
  all=true
  shift
fi
build=$(cd "${1:?usage: bash scripts/tidy-check.sh [--all] BUILD}" && pwd)
clean="$build/tidy-clean"
committed="$here/.tidy-clean"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$clean"

# The build's commands, less what is g++'s alone: its precompiled headers, which clang cannot
# read (it parses the headers instead), and -Werror, which would turn clang's own compiler
# warnings, unlike g++'s, into findings (the build holds the compiler's warnings).
sed -e 's# -include [^ ]*/cmake_pch\.hxx##g' -e 's# -Winvalid-pch##g' -e 's# -Werror##g' \
  "$build/compile_commands.json" >"$work/compile_commands.json"
awk -F'"' '$2 == "command" { command = $4 } $2 == "file" { print $4 "\t" command }' \
  "$work/compile_commands.json" | sort >"$work/commands"

# The deps name a file as the compiler was given it: relative to the build folder where ccache
# makes the paths relative (the test command's builds); here every name is made absolute.
ninja -C "$build" -t deps >"$work/raw-deps"
awk '/^    [^/]/ { print $1 }' "$work/raw-deps" | sort -u >"$work/relative"
(cd "$build" && xargs -r -d '\n' realpath -m -s -- <"$work/relative") | paste "$work/relative" - \
  >"$work/absolute"
awk 'FILENAME == ARGV[1] { absolute[$1] = $2; next }
     /^    [^/]/ { $0 = "    " absolute[$1] } { print }' "$work/absolute" "$work/raw-deps" >"$work/deps"
awk '/^    /{ print $1 }' "$work/deps" | sort -u | xargs -d '\n' sha256sum >"$work/hashes"
settings=$( (clang-tidy-14 --version; cat "$here/.clang-tidy") | sha256sum)
# One line a source of the repository (not the build's own, such as its precompiled headers'):
# the source, then the hash of every file its object was built from.
awk 'NR == FNR { hash[$2] = $1; next }
     /^[^ ]/ { if (source != "") print source "\t" line; source = ""; line = "" }
     /^    / { if (source == "") source = $1; line = line " " hash[$1] }
     END { if (source != "") print source "\t" line }' "$work/hashes" "$work/deps" |
  grep -v "^$build/" | sort | join -t $'\t' - "$work/commands" >"$work/inputs"

: >"$work/keys"
: >"$work/todo"
: >"$work/known"
if ! $all && [ -e "$committed" ]; then
  { grep -v '^#' "$committed" || true; } | cut -d' ' -f1 >"$work/known"
fi
while IFS=$'\t' read -r source hashes command; do
  command=${command//"$build"/BUILD}
  command=${command//"$here"/SOURCE}
  key=$(printf '%s\n%s\n%s\n' "$settings" "$command" "$hashes" | sha256sum | cut -d' ' -f1)
  printf '%s %s\n' "$key" "${source#"$here/"}" >>"$work/keys"
  if $all || { [ ! -e "$clean/$key" ] && ! grep -qxF "$key" "$work/known"; }; then
    printf '%s\t%s\n' "$source" "$key" >>"$work/todo"
  fi
done <"$work/inputs"

check() {
  local source=$1 key=$2 log
  log=$(mktemp)
  if clang-tidy-14 -p "$work" --quiet "$source" >"$log" 2>&1; then
    touch "$clean/$key"
  else
    grep -v ' warnings\? generated\.$' "$log" >&2 || true
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}
export -f check
export work clean
status=0
tr '\t' '\n' <"$work/todo" | xargs -r -d '\n' -n 2 -P "$(nproc)" bash -c 'check "$1" "$2"' _ ||
  status=1
# Forget the sources' old states.
find "$clean" -type f -printf '%f\n' | sort | comm -23 - <(cut -d' ' -f1 "$work/keys" | sort) |
  sed "s#^#$clean/#" | xargs -r rm -f
echo "clang-tidy: $(wc -l <"$work/todo") of $(wc -l <"$work/inputs") sources checked"
if $all && [ "$status" -eq 0 ]; then
  cat >"$work/committed" <<'EOF'
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The keys of the sources that the last whole tidy check found clean, one a line with its
# source; scripts/tidy-check.sh skips a source whose key is here. Written by
# `bash scripts/tidy-check.sh --all build`; commit it with the tree it checked.
EOF
  sort -k2 "$work/keys" >>"$work/committed"
  mv "$work/committed" "$committed"
  echo "clang-tidy: every source clean; their keys are in .tidy-clean"
fi
exit "$status"
