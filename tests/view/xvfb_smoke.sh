#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One real X window: the built Varneth3 under Xvfb, driven with xdotool as a user would. It
# clicks the STR "+" of column 1 and "Save" at their pixel positions (the saved file shows the
# raised STR, the caption shows the save), then steps the layout with the Title label, also
# after a resize by hand. A painted window has loaded no image format plugin (the look needs
# none) and not Qt Charts, which come with the chart window: Ctrl+Shift+G opens it.
set -eu

. "$(dirname "$0")/xvfb_window.sh" "$1"

size() { xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p'; }
size_is() { [ "$(size)" = "$1" ]; }

size_is 808x576 || fail "start size $(size), not 808x576"

click_control 3480 1560 255 255   # Command1(16): STR "+" of column 1
click_control 1440 120 615 255    # Command3(0): "Save"
eventually caption_is "Varneth ver.3 save : char.ary" ||
  fail "caption after Save: $(xdotool getwindowname "$window")"
# Line 20 of the file: the version mark, column 0's 15 values, then column 1's job, job level,
# level and STR.
str=$(sed -n '20p' "$work/char.ary" | tr -d '\r')
[ "$str" = 2 ] || fail "STR of column 1 saved as '$str', not 2"

loaded() { grep -o "[^/]*$1[^ ]*" "/proc/$app_pid/maps" | sort -u || true; }
[ -z "$(loaded imageformats/)" ] || fail "the painted window loaded $(loaded imageformats/)"
[ -z "$(loaded libQt6Charts)" ] || fail "Qt Charts loaded before the chart window opened"

click_control 4440 120 495 255    # Title(1)
eventually size_is 600x576 || fail "after a Title click the window is $(size), not 600x576"

xdotool windowsize "$window" 700 400
eventually size_is 700x400 || fail "the hand resize did not arrive: $(size)"
click_control 120 120 1095 255    # Title(0)
eventually size_is 600x324 || fail "after the next Title click the window is $(size), not 600x324"

# The chart window by its caption as the window manager reads it (_NET_WM_NAME, UTF-8):
# matching the name with xdotool's search reads the older WM_NAME, which Qt writes in the
# locale's own encoding, and in the C locale that holds no Japanese.
chart_shown() {
  for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    [ "$(xdotool getwindowname "$w")" = "グラフと次のポイントの効果" ] && return 0
  done
  return 1
}
xdotool key ctrl+shift+g
eventually chart_shown || fail "Ctrl+Shift+G opened no chart window: $(cat "$work/app.log")"
[ -n "$(loaded libQt6Charts)" ] || fail "the chart window opened without Qt Charts"

echo "ok: caption, saved STR, layout sizes and the chart window as expected"
