#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Undo and redo in one real X window (Varneth3 under Xvfb, xdotool as the user): the STR "+"
# of column 1 clicked twice, Ctrl+Z twice takes STR back to 1, Ctrl+Shift+Z and Ctrl+Y bring
# it back to 3; a Save is no step. Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -eu

. "$(dirname "$0")/xvfb_window.sh" "$1"

# Saves and gives STR of column 1 (line 20 of the file) as saved.
saved_str() {
  rm -f "$work/char.ary"
  click_control 1440 120 615 255  # Command3(0): "Save"
  eventually [ -s "$work/char.ary" ] || fail "Save wrote no file"
  sed -n '20p' "$work/char.ary" | tr -d '\r'
}
expect_str() {
  got=$(saved_str)
  [ "$got" = "$1" ] || fail "$2: STR of column 1 is $got, not $1"
}

click_control 3480 1560 255 255  # Command1(16): STR "+" of column 1
click_control 3480 1560 255 255
expect_str 3 "two clicks"
xdotool key ctrl+z
xdotool key ctrl+z
expect_str 1 "two undos"
xdotool key ctrl+shift+z
expect_str 2 "a redo with Ctrl+Shift+Z after a Save"
xdotool key ctrl+y
expect_str 3 "a redo with Ctrl+Y"
echo "ok: undo and redo as expected"
