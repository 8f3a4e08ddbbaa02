#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One real X window started on a character file in another folder, as a file manager starts
# it: `Varneth3 chars/x.ary` shows the caption of the load, and a Save writes the same file
# back beside it, so every value the file holds reached the window. The file's name may be
# bytes that are not UTF-8: STEM is read as printf's %b reads it (x when left out), SHOWN is
# how the caption names it.
#   xvfb_open_file.sh VARNETH3 VARNETH_SCRIPT [STEM SHOWN]
set -eu
script=$2
stem=$(printf '%b' "${3:-x}")
shown=${4:-x}

# A Knight of job level 50, level 99, STR 80 and DEX 30 in column 0, an Archer in column 2.
prepare_work() {
  mkdir chars
  (cd chars && "$script" >/dev/null) <<'LINES'
pick Combo1 0 7
pick Combo2 0 49
type Text1 0 99
type Text1 1 80
type Text1 5 30
pick Combo1 2 3
type Text6 0 x
click Command3 0
LINES
  [ "$stem" = x ] || mv chars/x.ary "chars/$stem.ary"
  cp "chars/$stem.ary" original.ary
}
app_file="chars/$stem.ary"
# The caption as a pattern: a backslash of the name stands for itself.
window_name="^Varneth ver.3 open : $(printf '%s' "$shown" | sed 's/[\\.]/\\&/g').ary\$"
. "$(dirname "$0")/xvfb_window.sh" "$1"

click_control 1440 120 615 255    # Command3(0): "Save"
eventually caption_is "Varneth ver.3 save : $shown.ary" ||
  fail "caption after Save: $(xdotool getwindowname "$window")"
cmp "$work/original.ary" "$work/chars/$stem.ary" || fail "the file saved back differs from the one opened"
[ ! -e "$work/$stem.ary" ] || fail "the Save wrote into the folder the program started in"
[ "$(ls "$work/chars" | wc -l)" -eq 1 ] || fail "the Save made another file: $(ls "$work/chars")"

echo "ok: opened from the command line, caption and every value as in the file"
