#!/bin/sh
# One real X window: the built Varneth3 under Xvfb, driven with xdotool as a user would. It
# clicks the STR "+" of column 1 and "Save" at their pixel positions (the saved file shows the
# raised STR, the caption shows the save), then steps the layout with the Title label, also
# after a resize by hand. Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -eu

app=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done

work=$(mktemp -d)
. "$(dirname "$0")/../../scripts/xvfb.sh"

fail() { echo "FAIL: $*"; exit 1; }

# Polls a condition for up to ten seconds: X events reach the program asynchronously, and a
# busy machine may take its time.
eventually() {
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || return 1
    sleep 0.05
  done
}

start_xvfb "$work" || fail "no X display"

(cd "$work" && QT_QPA_PLATFORM=xcb exec "$app") >"$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Varneth$' | head -n 1)
[ -n "$window" ] || fail "no window named Varneth"

size() { xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p'; }
size_is() { [ "$(size)" = "$1" ]; }
caption_is() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }
# A click in the middle of a control, given in twips like the tables: left, top, width, height.
click_control() {
  xdotool mousemove --window "$window" $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)) click 1
}

size_is 808x576 || fail "start size $(size), not 808x576"

click_control 3480 1560 255 255   # Command1(16): STR "+" of column 1
click_control 1440 120 615 255    # Command3(0): "Save"
eventually caption_is "Varneth ver.3 save : char.ary" ||
  fail "caption after Save: $(xdotool getwindowname "$window")"
# Line 20 of the file: the version mark, column 0's 15 values, then column 1's job, job level,
# level and STR.
str=$(sed -n '20p' "$work/char.ary" | tr -d '\r')
[ "$str" = 2 ] || fail "STR of column 1 saved as '$str', not 2"

click_control 4440 120 495 255    # Title(1)
eventually size_is 600x576 || fail "after a Title click the window is $(size), not 600x576"

xdotool windowsize "$window" 700 400
eventually size_is 700x400 || fail "the hand resize did not arrive: $(size)"
click_control 120 120 1095 255    # Title(0)
eventually size_is 600x324 || fail "after the next Title click the window is $(size), not 600x324"

echo "ok: caption, saved STR and layout sizes as expected"
